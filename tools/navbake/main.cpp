// Bakes the navigation mesh of every map part ahead of time, as the map scene would bake it at
// load, and writes each to the data folder where the scene looks for it:
//   navbake <data folder>
// Every map layout in <data folder>/maps is baked, every part of it, into
// <data folder>/navmeshes/<map>_part<N>.navmesh. Exits non-zero when a layout cannot be read or
// a part cannot be baked or written.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshFile.h"
#include "engine/storage/Application.h"
#include "scenes/MapLayout.h"
#include "scenes/MapScene.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: navbake <data folder>\n";
    return 2;
  }
  const fs::path root(argv[1]);
  engine::Log::SetEcho(true);
  engine::Application::SetDataRoot(root.string());
  std::vector<std::string> maps;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(root / "maps", ec))
    if (entry.path().extension() == ".json") maps.push_back(entry.path().stem().string());
  if (ec || maps.empty()) {
    std::cerr << "navbake: no map layouts in " << (root / "maps").string() << "\n";
    return 1;
  }
  std::sort(maps.begin(), maps.end());
  int failures = 0;
  for (const std::string& map : maps) {
    MapLayout layout;
    if (!MapLayout::Load(map, layout)) {
      std::cerr << "navbake: " << MapLayout::FileName(map) << " cannot be read\n";
      ++failures;
      continue;
    }
    for (std::size_t part = 0; part < layout.parts.size(); ++part) {
      engine::NavMeshBuildSettings agent;
      std::vector<engine::NavBox> ground, obstacles;
      MapScene::NavMeshInput(layout, part, agent, ground, obstacles);
      const auto tile = engine::NavMeshBuilder::Bake(agent, ground, obstacles);
      const std::string name = MapScene::BakedNavMeshFile(map, part);
      if (tile.empty() || !engine::NavMeshFile::Write(
                              (root / name).string(),
                              engine::NavMeshFile::InputDigest(agent, ground, obstacles), tile)) {
        std::cerr << "navbake: " << name << " not written\n";
        ++failures;
        continue;
      }
      std::cout << name << ": " << tile.size() << " bytes\n";
    }
  }
  return failures == 0 ? 0 : 1;
}
