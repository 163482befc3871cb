/*
 * Walks the front end from the splash to the start of a match by pressing named buttons, and
 * checks the choices left behind in static state such as the map part, the weather and the level
 * number. Both kinds of match share the opening steps and end when the count of game component
 * loads reaches 1. The order of presses matters, because each screen has to be showing before its
 * buttons can be used.
 */
#include <string>

#include "core/Constants.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "frontend/LevelsListManager.h"
#include "match/GamePlayStarterTorvik.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "match/MapPartsManager.h"
#include "match/RainAndSnowModeManagerGameStarter.h"
#include "support/FrontEndScenes.h"

namespace {

// The roads a player (or the autopilot) takes from the splash into a match, button by button.
class FrontEndRoad : public testing_support::FrontEndScenes {
 protected:
  // Allows up to five seconds for the splash to hand over, then two frames for the home screen to
  // settle. A failed assertion here leaves only this helper, and the test continues.
  void FromTheSplashToTheHome() {
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(RunUntil([this] { return ActiveScene() == Constants::MainMenuScene; }, 5.f));
    RunFrames(2);
  }
  // Waits slightly longer than the reload delay, so the delayed reload is over before the test
  // makes its choices.
  void WaitForTheLedger() { RunSeconds(GamePlayStarterTorvik::kLedgerReloadDelay + 0.1f); }
};

TEST_F(FrontEndRoad, TeamMatchFromTheSplashToTheMatchLoad) {
  FromTheSplashToTheHome();
  ASSERT_TRUE(Press("AcceptPressed"));
  ASSERT_TRUE(Press("FourVsFourPressed"));
  RunFrames(1);
  ASSERT_EQ(ActiveScene(), Constants::GameStarterScene);
  WaitForTheLedger();
  ASSERT_TRUE(Press("EpisodesPanelPressed3"));
  RunFrames(1);
  ASSERT_TRUE(Shown("WeatherSelectionPanel"));
  ASSERT_TRUE(Press("SetSunnyMode"));
  ASSERT_TRUE(Shown("SelectionPanel"));
  ASSERT_TRUE(Press("ScarPressed"));
  EXPECT_EQ(RemoteValueFetch::DefaultGunIndex, Constants::ScarGunIndex);
  ASSERT_TRUE(Press("StartGameButton"));
  // The warning depends on the ammunition in hand, so this branch may be skipped. Cash is tried
  // first, and the ad button is the way on when that press is not possible.
  if (Shown("LowAmmoWarningPanel")) {
    if (!Press("BuyAmmoWithCashButton")) {
      ASSERT_TRUE(Press("BuyAmmoWithAdButton"));
    }
    ASSERT_TRUE(Press("FightButton"));
  }
  EXPECT_TRUE(RunUntil([this] { return gameComponentsLoads == 1; }, 5.f));
  // The episode button's number becomes the map part, so pressing 3 must leave 3 here.
  EXPECT_EQ(MapPartsManager::_mapPart, 3);
  EXPECT_EQ(MapPartsManager::CurrentMap, Constants::DirtMap);
  EXPECT_FALSE(RainAndSnowModeManagerGameStarter::IsRainMode);
  EXPECT_FALSE(RainAndSnowModeManagerGameStarter::IsSnowMode);
}

TEST_F(FrontEndRoad, TheScienceFictionMapGoesStraightToTheMatch) {
  // Stored before the first scene loads, so the map counts as unlocked on every screen that
  // follows.
  engine::Prefs::SetInt(Constants::IsSciFiMapUnlocked, 1);
  FromTheSplashToTheHome();
  ASSERT_TRUE(Press("AcceptPressed"));
  ASSERT_TRUE(Press("FourVsFourPressed"));
  RunFrames(1);
  WaitForTheLedger();
  // This road never passes the weather panel, so rain left over from an earlier match has to be
  // cleared by the episode press itself. It is turned on here to prove that.
  RainAndSnowModeManagerGameStarter::IsRainMode = true;
  ASSERT_TRUE(Press("EpisodesPanelPressed5"));
  EXPECT_TRUE(RunUntil([this] { return gameComponentsLoads == 1; }, 5.f));
  EXPECT_FALSE(RainAndSnowModeManagerGameStarter::IsRainMode);
}

TEST_F(FrontEndRoad, CampaignLevelOneThroughTheChapterScreen) {
  FromTheSplashToTheHome();
  // The main menu's level table holds the shipped levels.
  ASSERT_NE(LevelsListManager::GetInstance(), nullptr);
  ASSERT_NE(LevelsListManager::GetInstance()->LevelAt(1), nullptr);
  ASSERT_TRUE(Press("AcceptPressed"));
  ASSERT_TRUE(Press("CampaignModePressed"));
  RunFrames(1);
  WaitForTheLedger();
  ASSERT_TRUE(Press("ChapterButtonPressed1"));
  ASSERT_TRUE(Press("Level1"));
  EXPECT_EQ(LevelDesigner::CurrentLevelNumberValue, 1);
  ASSERT_TRUE(Shown("SelectionPanel"));
  ASSERT_TRUE(Press("StartGameButton"));
  // With the wrong gun, the first press only brings up the warning and a second press of the same
  // button goes ahead.
  if (Shown("WrongGunWarningPanel")) {
    ASSERT_TRUE(Press("StartGameButton"));
  }
  if (Shown("LowAmmoWarningPanel")) {
    if (!Press("BuyAmmoWithCashButton")) {
      ASSERT_TRUE(Press("BuyAmmoWithAdButton"));
    }
    ASSERT_TRUE(Press("FightButton"));
  }
  EXPECT_TRUE(RunUntil([this] { return gameComponentsLoads == 1; }, 5.f));
  EXPECT_EQ(MapPartsManager::_mapPart, 1);
}

TEST_F(FrontEndRoad, ASecondRunSkipsTheConsentGate) {
  FromTheSplashToTheHome();
  ASSERT_TRUE(Press("AcceptPressed"));
  SimulateRestart();
  // The scenes are registered again after the restart, before the splash is loaded a second time.
  RegisterScenes();
  FromTheSplashToTheHome();
  // The consent was given in the first run only, so it must have been stored by the press for the
  // gate to stay away now.
  EXPECT_FALSE(Shown("TermsAndConditions"));
  EXPECT_TRUE(Shown("FourVsFourPressed"));
}

}  // namespace
