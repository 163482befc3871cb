/*
 * Checks which tip a loading label shows and how the stored place in that tip's table moves. A
 * table keeps its place under its own preference key; asking with advancing on stores the
 * following place, and asking with it off leaves the store untouched. The table is picked by the
 * static game mode and, in a campaign, by the mode of the current level record, so the tests set
 * these before they show a label.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "missions/TipsForGameManager.h"
#include "missions/TipsMessageGetter.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Prefs;

class Tips : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene("loading", [](engine::Scene&) {});
  }
  void TearDown() override {
    GameModeManager::GameMode.clear();
    // The record belongs to the scene, so the static lets go of it before the base fixture tears
    // down.
    LevelDesigner::CurrentLevelDetails = nullptr;
    EngineFixture::TearDown();
  }
  // A tip label as a loading screen holds it, shown once.
  std::string ShowLabel(bool advancing) {
    GameObject* g = GameObject::Create("TipsMessage");
    // Hidden until the flag is set, because the tip is chosen as the label is shown; the text is
    // read back without running a frame.
    g->SetActive(false);
    auto* label = g->AddComponent<engine::Text>();
    g->AddComponent<TipsMessageGetter>()->IsGameComponentsScene = advancing;
    g->SetActive(true);
    return label->text;
  }
};

TEST_F(Tips, SniperTipsGoInTurnAndAStoredPlaceOutsideTheTableStartsAgain) {
  const std::string_view key = TipsForGameManager::SniperTipsIndexPrefs;
  // Pinned as text because the player's place is saved under it: under another name the old place
  // would not be found.
  EXPECT_EQ(key, "snipertipsprefs");
  // The places run from 0 to 2. Place 1 shows the second tip and stores 2; place 2 shows the last
  // tip and wraps to 0. Both 7 and -3 act like place 2, so they show the last tip and store 0.
  struct Case {
    std::optional<int> stored;
    bool advance;
    const char* tip;
    int storedAfter;
  } cases[] = {
      {std::nullopt, true, "Reload if needed before shooting anyone.", 1},
      {1, true, "Try killing them in one shot, else they will shoot you back.", 2},
      {2, true, "Aiming for the head will kill them faster.", 0},
      {2, false, "Aiming for the head will kill them faster.", 2},
      {7, true, "Aiming for the head will kill them faster.", 0},
      {-3, true, "Aiming for the head will kill them faster.", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
    // The row before has left a value behind, and an absent place is only absent once the key is
    // gone.
    Prefs::DeleteKey(key);
    if (c.stored) Prefs::SetInt(key, *c.stored);
    EXPECT_EQ(TipsForGameManager::GetNextTipbeforeGameplay("SniperMode", c.advance), c.tip);
    // The default of -100 is no expected place, so a missing key cannot pass for a stored one.
    EXPECT_EQ(Prefs::GetInt(key, -100), c.storedAfter);
  }
}

TEST_F(Tips, TheLoadingScreenShowsTheTipOfTheComingMatchAndMovesItsTableOn) {
  GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  auto* level = GameObject::Create("Level")->AddComponent<LevelDetailsForCampaign>();
  LevelDesigner::CurrentLevelDetails = level;
  using Mode = LevelDetailsForCampaign::LevelMode;
  // The order of the rows matters: the last two share a key, so the hostage row shows the first
  // tip and moves the place to 1, and the bomb row then gets the second tip.
  struct Case {
    Mode mode;
    const char* key;
    const char* tip;
  } cases[] = {
      {Mode::SniperMode, "snipertipsprefs", "Reload if needed before shooting anyone."},
      {Mode::SafeGuard, "safeguardtipsprefs", "Aim for the head. Headshot kills twice as fast."},
      {Mode::FireMode, "firemodetipsprefs", "Use arrow guide to locate the enemies' shelters."},
      {Mode::Hostess, "rescuehostagePrefs", "White arrow will guide you towards your destination"},
      // A mode with no mission of its own shows the hostage tips too.
      {Mode::BombDefuse, "rescuehostagePrefs", "Keep the hostages far from explosive drums."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    level->ModeForThisLevel = c.mode;
    EXPECT_EQ(ShowLabel(true), c.tip);
    EXPECT_TRUE(Prefs::HasKey(c.key));
  }

  GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
  EXPECT_EQ(ShowLabel(true), "Move while shooting to dodge bullets.");
  EXPECT_EQ(Prefs::GetInt("fourv4tipsprefs"), 1);

  // A name that matches no mode falls back to the common table, which keeps a place of its own.
  GameModeManager::GameMode = "unknown";
  EXPECT_EQ(ShowLabel(true), "Use Rewards X 2 feature by watching ads, if you really need money");
  EXPECT_EQ(Prefs::GetInt("Commontipsprefs"), 1);
}

// Two showings without advancing give the first tip twice and do not even create the key. The
// third still shows that tip but stores place 1, so the fourth shows the second tip.
TEST_F(Tips, ALabelOutsideTheMatchLoadingScreenRepeatsTheNextTip) {
  GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
  EXPECT_EQ(ShowLabel(false), "Move while shooting to dodge bullets.");
  EXPECT_EQ(ShowLabel(false), "Move while shooting to dodge bullets.");
  EXPECT_FALSE(Prefs::HasKey("fourv4tipsprefs"));
  EXPECT_EQ(ShowLabel(true), "Move while shooting to dodge bullets.");
  EXPECT_EQ(ShowLabel(false), "Walking with your team mates can be helpful.");
}

}  // namespace
