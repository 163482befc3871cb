/*
 * Checks how the ad packages and the player settings are read from JSON, both from the shipped
 * files and from files written by a test. A test calls UseFile first, which moves the engine's
 * data root to a scratch folder, and then Load, which reads from that root.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "core/PlayerEditorData.h"
#include "engine/Engine.h"
#include "services/AdPackagesEditorData.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using Type = Rewards::RewardType;

class OfferData : public testing_support::EngineFixture {
 protected:
  // The data root is global to the engine, so it is put back before the base fixture shuts down.
  void TearDown() override {
    engine::Application::SetDataRoot(savedRoot);
    EngineFixture::TearDown();
  }
  void UseFile(const std::string& name, const std::string& text) {
    fs::path root = fs::path(dataDir()) / "shipped";
    fs::create_directories(root);
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before Load reads it.
    std::ofstream(root / name) << text;
    engine::Application::SetDataRoot(root.string());
  }
  std::string savedRoot = engine::Application::dataRoot();
};

TEST_F(OfferData, TheShippedPackagesHoldTwoRewardsEach) {
  AdPackagesEditorData d = AdPackagesEditorData::Load();
  ASSERT_EQ(d.Packages.size(), 4u);
  EXPECT_EQ(d.Packages[0][0].Type, Type::CASH);
  EXPECT_EQ(d.Packages[0][0].Amount, 500);
  EXPECT_EQ(d.Packages[0][1].Type, Type::SCAR_BULLET);
  EXPECT_EQ(d.Packages[0][1].GunID, 12);
  for (const auto& p : d.Packages) EXPECT_GE(p.size(), 2u);
  ASSERT_EQ(d.Paso.size(), 2u);
}

// Package one has a single reward and package two an unknown type, so just the third stays. There,
// -3 reads as 0 and the absent gun id as -1.
TEST_F(OfferData, ABadPackageIsLeftOutAndABadAmountReadsZero) {
  UseFile("adpackages.json", R"({
    "packages": [
      [{"Type": "CASH", "Amount": 5}],
      [{"Type": "TANK", "Amount": 5}, {"Type": "GOLD", "Amount": 1}],
      [{"Type": "GOLD", "Amount": -3}, {"Type": "HELMET", "Amount": 1}]
    ],
    "paso": [{"Type": "CASH", "Amount": 1}]
  })");
  AdPackagesEditorData d = AdPackagesEditorData::Load();
  ASSERT_EQ(d.Packages.size(), 1u);
  EXPECT_EQ(d.Packages[0][0].Amount, 0);
  EXPECT_EQ(d.Packages[0][1].Type, Type::HELMET);
  EXPECT_EQ(d.Packages[0][0].GunID, -1);
  ASSERT_EQ(d.Paso.size(), 2u);  // the built-in pair
  EXPECT_EQ(d.Paso[0].Amount, 1000);
}

// A threshold of 0 is replaced by 3, while a valid 4 is kept.
TEST_F(OfferData, AWinThresholdBelowOneTakesTheBuiltInValue) {
  UseFile("player.json", R"({"arsenal": {"RainModeWinNeed": 0, "SnowModeWinNeed": 4}})");
  PlayerEditorData d = PlayerEditorData::Load();
  EXPECT_EQ(d.arsenal.at("RainModeWinNeed"), 3);
  EXPECT_EQ(d.arsenal.at("SnowModeWinNeed"), 4);
}

}  // namespace
