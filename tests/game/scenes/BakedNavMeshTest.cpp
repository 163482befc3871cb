#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Constants.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshFile.h"
#include "engine/storage/Application.h"
#include "scenes/MapLayout.h"
#include "scenes/MapScene.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

class BakedNavMeshTest : public testing_support::EngineFixture {
 protected:
  void TearDown() override {
    engine::Application::SetDataRoot(shippedRoot);
    EngineFixture::TearDown();
  }
  std::string shippedRoot = engine::Application::dataRoot();
};

// The shipped meshes are what the map scene would bake from the shipped layouts today: a map or
// bake changed without baking them again fails here (and the game would bake at every load).
TEST_F(BakedNavMeshTest, EveryShippedMeshIsAFreshBakeOfItsMapPart) {
  int parts = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(shippedRoot) / "maps")) {
    const std::string map = entry.path().stem().string();
    MapLayout layout;
    ASSERT_TRUE(MapLayout::Load(map, layout)) << map;
    for (std::size_t part = 0; part < layout.parts.size(); ++part, ++parts) {
      const std::string name = MapScene::BakedNavMeshFile(map, part);
      SCOPED_TRACE(name);
      engine::NavMeshBuildSettings agent;
      std::vector<engine::NavBox> ground, obstacles;
      ASSERT_TRUE(MapScene::NavMeshInput(layout, part, agent, ground, obstacles));
      std::string why;
      const auto shipped = engine::NavMeshFile::Read(
          shippedRoot + "/" + name, engine::NavMeshFile::InputDigest(agent, ground, obstacles),
          why);
      EXPECT_EQ(why, "") << "bake the meshes again: cmake --build --preset dev --target "
                            "bake_navmeshes";
      EXPECT_TRUE(shipped == engine::NavMeshBuilder::Bake(agent, ground, obstacles))
          << "the shipped tile differs from a fresh bake; bake the meshes again";
    }
  }
  EXPECT_EQ(parts, 5) << "every map, and both halves of the industrial map";
}

// A map scene loads its shipped mesh rather than baking; with the mesh gone, or baked for an
// earlier layout, it says so once and bakes the same mesh itself.
TEST_F(BakedNavMeshTest, TheMapSceneLoadsTheShippedMeshAndBakesWhenItIsMissingOrStale) {
  MapLayout layout;
  ASSERT_TRUE(MapLayout::Load(Constants::DirtMap, layout));
  const std::uint64_t bakes = engine::NavMeshBuilder::BakeCount();
  engine::Log::Clear();
  ASSERT_TRUE(MapScene::BuildNavMesh(layout, 0));
  EXPECT_EQ(engine::NavMeshBuilder::BakeCount(), bakes);
  EXPECT_FALSE(engine::Log::Contains("navigation mesh"));
  EXPECT_TRUE(engine::NavMesh::HasNavMesh(engine::NavMesh::GetAgentTypeID(layout.agent.name)));

  // A data folder of its own: the dirt map moved a hair, with the shipped (now stale) mesh
  // beside it, then with none.
  const fs::path root = fs::path(dataDir()) / "game";
  const std::string name = MapScene::BakedNavMeshFile(Constants::DirtMap, 0);
  fs::create_directories((root / name).parent_path());
  fs::copy_file(fs::path(shippedRoot) / name, root / name);
  engine::Application::SetDataRoot(root.string());
  for (bool withFile : {true, false}) {
    SCOPED_TRACE(withFile ? "stale mesh" : "no mesh");
    if (!withFile) fs::remove(root / name);
    layout.parts[0].cover[0].center.x += withFile ? 0.01f : 0.02f;  // not a kept bake either
    const std::uint64_t before = engine::NavMeshBuilder::BakeCount();
    engine::Log::Clear();
    ASSERT_TRUE(MapScene::BuildNavMesh(layout, 0));
    EXPECT_EQ(engine::NavMeshBuilder::BakeCount(), before + 1);
    int lines = 0;
    for (const auto& line : engine::Log::Lines())
      lines += line.text.find(name) != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(engine::NavMesh::HasNavMesh(engine::NavMesh::GetAgentTypeID(layout.agent.name)));
  }
}

}  // namespace
