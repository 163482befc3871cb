/*
 * Plays the way from the splash scene through the main menu and the pre-match scene to the match
 * load, checking state frame by frame. MatchLoad extends SceneChain with a helper that opens the
 * pre-match scene and hands out its loading manager. Progress is read from the sliders and the
 * load operations, while choices pass between scenes in Prefs keys and static fields. Those have
 * to be set before the call or scene that depends on them, so the order of lines within a test
 * matters.
 */
#include <vector>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "frontend/FourVsFourGameModeUnlockButtonManager.h"
#include "frontend/LoadingGameManager.h"
#include "frontend/SplashSceneManager.h"
#include "match/BeforeGameStartsSettings.h"
#include "match/GameModeManager.h"
#include "match/MapPartsManager.h"
#include "platform/Services.h"
#include "platform/testing/ReachabilityDouble.h"
#include "services/RemoteConfigValues.h"
#include "services/ShowAdOnButtonClickMainMenu.h"
#include "support/FrontEndScenes.h"

namespace {

using engine::Prefs;

class SceneChain : public testing_support::FrontEndScenes {
 protected:
  engine::Slider* Bar() { return Find("LoadingSlider")->GetComponent<engine::Slider>(); }
};

// The bar shows 1 to 10 with no load started, the load begins on frame 11, and the bar goes on by
// one a frame up to 30 before it takes the load's own progress.
TEST_F(SceneChain, SplashBarCountsToTenThenLoadsThenClimbsByOne) {
  engine::SceneManager::LoadScene(0);
  std::vector<float> shown;
  SplashSceneManager* splash = nullptr;
  for (int frame = 1; frame <= 10; ++frame) {
    RunFrames(1);
    splash = engine::FindObjectOfType<SplashSceneManager>();
    ASSERT_NE(splash, nullptr);
    shown.push_back(splash->LoadingSlider->value());
    EXPECT_FALSE(splash->_loadSceneOperation) << "frame " << frame;
  }
  for (int i = 0; i < 10; ++i) EXPECT_EQ(shown[i], static_cast<float>(i + 1));
  // Hold the menu back, to see the bar climb past the load's own pace.
  RunFrames(1);
  ASSERT_TRUE(splash->_loadSceneOperation);
  // A load left free switches scenes before the bar reaches 30, as the next test shows, so the
  // values from 12 to 90 can be seen only while activation is held back.
  splash->_loadSceneOperation->SetAllowSceneActivation(false);
  EXPECT_EQ(splash->LoadingSlider->value(), 11.f);
  for (int v = 12; v <= 30; ++v) {
    RunFrames(1);
    EXPECT_EQ(splash->LoadingSlider->value(), static_cast<float>(v));
  }
  RunFrames(1);
  // Past 30 the bar stops counting and jumps: a progress of 0.9 times 100 gives 90.
  EXPECT_FLOAT_EQ(splash->LoadingSlider->value(), 90.f);  // the held load's progress
  splash->_loadSceneOperation->SetAllowSceneActivation(true);
  RunFrames(2);
  EXPECT_EQ(ActiveScene(), Constants::MainMenuScene);
}

TEST_F(SceneChain, AFastMenuLoadStillShowsTheBarClimbingUntilTheSwitch) {
  engine::SceneManager::LoadScene(0);
  float last = 0.f;
  while (ActiveScene() != Constants::MainMenuScene) {
    RunFrames(1);
    if (auto* s = engine::FindObjectOfType<SplashSceneManager>()) {
      EXPECT_LE(s->LoadingSlider->value(), last + 1.f);
      last = s->LoadingSlider->value();
    }
    ASSERT_LT(engine::Time::frameCount, 200);
  }
  EXPECT_LT(last, 30.f);
}

class MatchLoad : public SceneChain {
 protected:
  // Leaves two frames for the pre-match scene to settle before the instance is fetched. A test
  // that needs a fresh scene for each case calls this again in every round.
  LoadingGameManager* Loader() {
    OpenMainMenu();
    OpenGameStarter();
    RunFrames(2);
    return LoadingGameManager::GetInstance();
  }
};

TEST_F(MatchLoad, BarNeverPassesTheLoadAndRisesOneAFrame) {
  LoadingGameManager* loader = Loader();
  MapPartsManager::_mapPart = 3;
  loader->SceneLoading();
  EXPECT_TRUE(Shown("LoadingPanel"));
  EXPECT_FALSE(Shown("MapSelectionPanel"));
  float last = 0.f;
  while (ActiveScene() == Constants::GameStarterScene) {
    RunFrames(1);
    // The frame just run may have switched scenes, and the loop condition is tested only at the
    // top, so the check is repeated before loader is read.
    if (ActiveScene() != Constants::GameStarterScene) break;
    const float bar = loader->LoadingSlider->value();
    ASSERT_TRUE(loader->LoadSceneOperation);
    // The bar stays at or below the load: at a progress of 0.05 it may show at most 5, with 1e-3
    // allowed for float rounding.
    EXPECT_LE(bar, loader->LoadSceneOperation->progress() * 100.f + 1e-3f);
    EXPECT_LE(bar, last + 1.f);
    last = bar;
    ASSERT_LT(engine::Time::frameCount, 500);
  }
  EXPECT_LT(last, 10.f);  // a three-frame load switches while the bar is still low
  EXPECT_EQ(ActiveScene(), Constants::GameComponentsScene);
  EXPECT_EQ(gameComponentsLoads, 1);
}

// Two calls in one frame and a third a frame later cover a repeat both before and after the load
// has had a frame to run.
TEST_F(MatchLoad, ASecondCallLoadsNothingMore) {
  LoadingGameManager* loader = Loader();
  MapPartsManager::_mapPart = 1;
  loader->SceneLoading();
  loader->SceneLoading();
  RunFrames(1);
  loader->SceneLoading();
  RunFrames(10);
  EXPECT_EQ(gameComponentsLoads, 1);
}

// 0 and 6 sit just outside the two ends of the range. A refused call must leave both panels and
// the loading flag alone, and must not spoil the manager for the valid call that follows.
TEST_F(MatchLoad, MapPartOutsideOneToFiveIsRefusedBeforeAnythingChanges) {
  LoadingGameManager* loader = Loader();
  const bool mapShown = Shown("MapSelectionPanel");
  for (int part : {0, 6, -1}) {
    MapPartsManager::_mapPart = part;
    loader->SceneLoading();
    RunFrames(5);
    EXPECT_FALSE(Shown("LoadingPanel"));
    EXPECT_EQ(Shown("MapSelectionPanel"), mapShown);
    EXPECT_FALSE(loader->isLoading());
  }
  EXPECT_EQ(gameComponentsLoads, 0);
  // A valid part afterwards still loads.
  MapPartsManager::_mapPart = 4;
  loader->SceneLoading();
  RunFrames(6);
  EXPECT_EQ(gameComponentsLoads, 1);
}

TEST_F(MatchLoad, OnlyTheIndustrialHalvesAreStoredAsMapPart) {
  for (int part : {1, 2, 3, 4, 5}) {
    // Seeded with 9, a number no case uses, so an untouched key can be told from a written one:
    // part 2 leaves 2 here, part 3 leaves the 9.
    Prefs::SetInt(Constants::MapPart, 9);
    LoadingGameManager* loader = Loader();
    MapPartsManager::_mapPart = part;
    loader->SceneLoading();
    RunFrames(2);
    EXPECT_EQ(Prefs::GetInt(Constants::MapPart, 0), part <= 2 ? part : 9) << "part " << part;
  }
}

TEST_F(MatchLoad, TheFirstMatchMarkNeedsBothAdSwitches) {
  struct Case {
    bool local, remote;
    int expected;
  };
  for (const Case c : {Case{true, true, 1}, Case{false, true, 0}, Case{true, false, 0}}) {
    // The first case stores a 1, which would make the other two fail if the key were not cleared
    // in each round.
    Prefs::DeleteKey(ShowAdOnButtonClickMainMenu::IsThisVeryFirstGame);
    LoadingGameManager* loader = Loader();
    ShowAdOnButtonClickMainMenu::ShowAdBeforeGameStart = c.local;
    RemoteConfigValues::ShowAdBeforeGameStarts = c.remote;
    MapPartsManager::_mapPart = 3;
    loader->SceneLoading();
    RunFrames(2);
    EXPECT_EQ(Prefs::GetInt(ShowAdOnButtonClickMainMenu::IsThisVeryFirstGame, 0), c.expected);
  }
}

// The blocks lean on each other: the campaign stored by the first is what the play button must
// keep in the second, and the team match stored by the third is what the last block must see
// replaced.
TEST_F(SceneChain, TheThreeRoadsIntoThePreMatchScene) {
  // The campaign button stores the campaign and opens on the level screen.
  OpenMainMenu();
  ASSERT_TRUE(Press("AcceptPressed"));
  ASSERT_TRUE(Press("CampaignModePressed"));
  RunFrames(1);
  EXPECT_EQ(ActiveScene(), Constants::GameStarterScene);
  EXPECT_EQ(Prefs::GetString(Constants::GameMode), Constants::GameModeCampaign);
  EXPECT_TRUE(Shown("NewLevelsModeObject"));
  EXPECT_FALSE(Shown("MapSelectionPanel"));

  // The plain play button keeps the stored mode.
  OpenMainMenu();
  ASSERT_TRUE(Press("PlayButton"));
  RunFrames(1);
  EXPECT_EQ(Prefs::GetString(Constants::GameMode), Constants::GameModeCampaign);
  EXPECT_TRUE(Shown("NewLevelsModeObject"));

  // The team-match button stores the team match and opens on the map panel.
  OpenMainMenu();
  BeforeGameStartsSettings::IsLevelModePlaying = true;
  ASSERT_TRUE(Press("FourVsFourPressed"));
  RunFrames(1);
  EXPECT_FALSE(BeforeGameStartsSettings::IsLevelModePlaying);
  EXPECT_EQ(Prefs::GetString(Constants::GameMode), Constants::GameMode4vs4);
  EXPECT_EQ(GameModeManager::GameMode, Constants::GameMode4vs4);
  EXPECT_TRUE(Shown("MapSelectionPanel"));
  EXPECT_FALSE(Shown("NewLevelsModeObject"));

  // A campaign map choice in progress opens on the map panel in the campaign.
  BeforeGameStartsSettings::IsLevelModePlaying = true;
  OpenGameStarter();
  EXPECT_TRUE(Shown("MapSelectionPanel"));
  EXPECT_EQ(Prefs::GetString(Constants::GameMode), Constants::GameModeCampaign);
}

TEST_F(SceneChain, TheInternetGatedButtonFollowsReachabilityInRealTime) {
  auto reach = std::make_shared<platform::ReachabilityDouble>();
  platform::Services::Set<platform::IReachability>(reach);
  engine::Button* button = nullptr;
  engine::GameObject *check = nullptr, *description = nullptr;
  LoadScene("menu", [&](engine::Scene&) {
    auto* g = engine::GameObject::Create("FourVsFour");
    button = g->AddComponent<engine::Button>();
    auto* gate = g->AddComponent<FourVsFourGameModeUnlockButtonManager>();
    check = engine::GameObject::Create("CheckInternetText");
    description = engine::GameObject::Create("DescriptionText");
    gate->CheckInternetText = check;
    gate->DescriptionText = description;
  });
  RunFrames(1);
  EXPECT_TRUE(button->interactable);
  EXPECT_FALSE(check->activeSelf());
  // Game time stands still from here on, so a gate that waited in scaled time would not notice the
  // change within the 5.05 real seconds given to it.
  engine::Time::timeScale = 0.f;
  reach->value = engine::NetworkReachability::NotReachable;
  RunRealSeconds(5.05f);
  EXPECT_FALSE(button->interactable);
  EXPECT_TRUE(check->activeSelf());
  EXPECT_FALSE(description->activeSelf());
  reach->value = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
  RunRealSeconds(5.05f);
  EXPECT_TRUE(button->interactable);
}

}  // namespace
