/*
 * Checks how PlayerRigData::Load treats a good file, a file full of bad values and no file at all.
 * Tests point the application's data root at a folder, call Load, then compare fields and search
 * the engine log, where each refused value is expected to be reported by field name.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/presentation/AudioClip.h"
#include "engine/storage/Application.h"
#include "scenes/GunTemplatesPrefab.h"
#include "scenes/PlayerRigData.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

class PlayerRigDataTest : public testing_support::EngineFixture {
 protected:
  void TearDown() override {
    // The data root is shared by the whole process, so it is put back for the tests that follow.
    engine::Application::SetDataRoot(savedRoot);
    EngineFixture::TearDown();
  }
  void UseFile(const std::string& text) {
    fs::path root = fs::path(dataDir()) / "shipped";
    fs::create_directories(root);
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before Load can read it.
    std::ofstream(root / PlayerRigData::kFileName) << text;
    engine::Application::SetDataRoot(root.string());
  }
  bool Reported(const std::string& field) const {
    for (const auto& line : engine::Log::Lines())
      if (line.text.find(field) != std::string::npos) return true;
    return false;
  }
  // Read while the fixture is being constructed, before a test can change the root.
  std::string savedRoot = engine::Application::dataRoot();
};

TEST_F(PlayerRigDataTest, TheShippedFileLoadsWithoutAReport) {
  PlayerRigData d = PlayerRigData::Load();
  for (const auto& line : engine::Log::Lines()) ADD_FAILURE() << line.text;
  EXPECT_FLOAT_EQ(d.CustomGravityForPlayer, -9.8f);
  EXPECT_FLOAT_EQ(d.JumpDistance, 1.f);
  // Bits 23 and 2 are clear here, bit 2 being the RaySkipLayer default; the slide mask below
  // clears bit 23 alone.
  EXPECT_EQ(d.ObstacleMask(), 0xFF7FFFFBu);
  EXPECT_EQ(d.SlideMask(), 0xFF7FFFFFu);
  EXPECT_EQ(d.Rectangle("ShootButton").size, glm::vec2(300.f));
  EXPECT_EQ(d.ButtonsList.size(), 10u);
  EXPECT_EQ(d.SnowSteps.size(), 3u);
  ASSERT_TRUE(d.ZoomInAudio);
  EXPECT_EQ(d.ZoomInAudio->name, "zoom_in");
}

TEST_F(PlayerRigDataTest, BadValuesAreReportedAndFallBack) {
  // One fault per field, among them a positive gravity, a text for a number, layer 40 in a 32-bit
  // mask, a colour channel of 2 and a rectangle with two numbers instead of four.
  UseFile(R"({"CustomGravityForPlayer": 3, "JumpDistance": "high", "RaySkipLayer": 40,
              "ScopeGreenColor": [0, 2, 0, 1], "BlurValueDefaultJpad": 300,
              "rectangles": {"ShootButton": [1800, 900, 300, 300], "JoyPad": [1, 2]},
              "ButtonsList": ["ShootButton", 7],
              "clips": {"ZoomInAudio": ["zoom", 0]},
              "footsteps": {"SnowSteps": [["snow_a", 0.4], "bad", ["snow_b", 0.4]]}})");
  PlayerRigData d = PlayerRigData::Load();
  PlayerRigData builtIn;
  EXPECT_FLOAT_EQ(d.CustomGravityForPlayer, -9.8f);
  EXPECT_FLOAT_EQ(d.JumpDistance, 1.f);
  EXPECT_EQ(d.RaySkipLayer, 2);
  EXPECT_FLOAT_EQ(d.ScopeGreenColor.g, builtIn.ScopeGreenColor.g);
  EXPECT_FLOAT_EQ(d.BlurValueDefaultJpad, 90.f);
  EXPECT_EQ(d.Rectangle("ShootButton").corner, glm::vec2(1500.f, 250.f));
  EXPECT_EQ(d.Rectangle("JoyPad").size, glm::vec2(300.f));
  // One bad entry discards the whole button list in favour of the ten built-in names, while the
  // footsteps below lose just the bad entry and keep the other two.
  EXPECT_EQ(d.ButtonsList.size(), 10u);
  ASSERT_TRUE(d.ZoomInAudio);
  EXPECT_EQ(d.ZoomInAudio->name, "zoom_in");
  ASSERT_EQ(d.SnowSteps.size(), 2u);
  // Index 1 after the bad entry is dropped; the report's SnowSteps[1] counts positions in the
  // file, where "bad" stood.
  EXPECT_EQ(d.SnowSteps[1]->name, "snow_b");
  for (const char* field :
       {"CustomGravityForPlayer", "JumpDistance", "RaySkipLayer", "ScopeGreenColor",
        "BlurValueDefaultJpad", "rectangles.ShootButton", "rectangles.JoyPad", "ButtonsList",
        "clips.ZoomInAudio", "footsteps.SnowSteps[1]"})
    EXPECT_TRUE(Reported(field)) << field;
}

TEST_F(PlayerRigDataTest, AMissingFileGivesTheBuiltInRig) {
  engine::Application::SetDataRoot((fs::path(dataDir()) / "nothing").string());
  PlayerRigData d = PlayerRigData::Load();
  EXPECT_FLOAT_EQ(d.JumpDistance, 1.f);
  EXPECT_EQ(d.Rectangle("JoystickArea").size, glm::vec2(760.f, 600.f));
  EXPECT_EQ(d.ButtonsList.size(), 10u);
  // Footstep clips have no built-in fallback here, unlike the buttons and rectangles.
  EXPECT_TRUE(d.concreteSteps.empty());
}

}  // namespace
