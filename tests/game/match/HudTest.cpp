/*
 * Checks the in-match HUD: the grace before enemies shoot, kill counting, leaving by the back key,
 * saving the statistics, the sniper zoom and the gun hint. The Hud tests call Build first, run a
 * frame so that the new components start, then drive the HUD through its own methods or key input.
 * Results are read from shared singletons such as GameManager and GameFinishedManager, from the
 * HUD's own objects, or from the profile that receives the match's kills. The row of lives at the
 * end is tested by itself in a plain scene.
 */
#include <string>

#include "combat/JoyStickTouchManager.h"
#include "combat/Weapon.h"
#include "combat/WeaponSwitch.h"
#include "core/Constants.h"
#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "core/PersonalInfoMainMenu.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/GameComponentsDoNotDestroy.h"
#include "match/GameFinishedManager.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDifficultyManager.h"
#include "match/LivesAndKillsInLevelIndication.h"
#include "match/UIManagerGameplay.h"
#include "support/SoldierArena.h"

using namespace engine;

namespace {

class Hud : public testing_support::SoldierArena {
 protected:
  void Build() {
    // Leaving the match ends in the menu scene, so an empty one is registered under that name
    // beforehand.
    SceneManager::RegisterScene(std::string(Constants::MainMenuScene), [](Scene&) {});
    BuildMatch();
    // The variable needs its name: an unnamed temporary would be destroyed at the end of the
    // statement, whereas this one spans all the creations below.
    Runtime::BuildScope hold;
    hud = UIManagerGameplay::GetInstance();
    hud->PlayersKills = GameObject::Create("Kills")->AddComponent<Text>();
    hud->ExitGameConfirmation = GameObject::Create("ExitHint");
    // The hint begins hidden, so finding it active later means that the HUD switched it on.
    hud->ExitGameConfirmation->SetActive(false);
    hud->GunChangeGuideObject = GameObject::Create("GunHint");
    hud->GunChangeGuideObject->SetActive(false);
    GameObject::Create("End")->AddComponent<GameFinishedManager>();
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<GameComponentsDoNotDestroy>();
    profile =
        GameObject::Create("Profile")->AddComponent<FetchingAndUpdatingPlayerManagerMainMenu>();
  }
  void PressBack() {
    InputDriver::TapKey(KeyCode::Escape);
    // One frame gives the HUD the chance to read the tap.
    RunFrames(1);
  }
  // No test here expects 9999, so a missing profile fails the comparison and cannot pass as zero
  // kills.
  unsigned SavedKills() { return profile ? profile->PlayerSavedInfo->TotalKills : 9999u; }

  Ref<UIManagerGameplay> hud;
  Ref<FetchingAndUpdatingPlayerManagerMainMenu> profile;
};

TEST_F(Hud, TheGraceLastsFourSecondsHeldByAPause) {
  Build();
  RunFrames(1);
  auto* game = GameManager::GetInstance();
  hud->RevivePlayerForTheFirstTime();
  EXPECT_TRUE(game->GamePlayStarted);
  EXPECT_FALSE(game->EnemyAIStartToShoot);
  RunSeconds(2.f);
  hud->PauseGame();
  EXPECT_TRUE(game->IsGamePaused);
  EXPECT_EQ(Time::timeScale, 0.f);
  // Real time passes while scaled time stands still, so only 2 seconds of the grace are used up.
  // The second PauseGame call resumes play, and 2 + 1.98 + 0.04 then crosses the 4-second mark.
  RunRealSeconds(10.f);
  EXPECT_FALSE(game->EnemyAIStartToShoot);
  hud->PauseGame();
  EXPECT_EQ(Time::timeScale, 1.f);
  RunSeconds(1.98f);
  EXPECT_FALSE(game->EnemyAIStartToShoot);
  RunSeconds(0.04f);
  EXPECT_TRUE(game->EnemyAIStartToShoot);
}

TEST_F(Hud, ARespawnSoonAfterTheLastStartGetsTheWholeGrace) {
  Build();
  RunFrames(1);
  auto* game = GameManager::GetInstance();
  hud->RevivePlayerForTheFirstTime();
  RunSeconds(3.f);
  hud->RevivePlayerForTheFirstTime();
  // This is 6.9 s after the first start and 3.9 s after the second. A grace still timed from the
  // first would have ended at 4 s and let the enemies shoot.
  RunSeconds(3.9f);
  EXPECT_FALSE(game->EnemyAIStartToShoot);
  RunSeconds(0.2f);
  EXPECT_TRUE(game->EnemyAIStartToShoot);
}

TEST_F(Hud, SafeguardCountsKillsOfNeededAndEndsOnceAtTheLast) {
  GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  LevelDesigner::CurrentLevelType = "safeguardMode";
  Build();
  auto* record = GameObject::Create("Record")->AddComponent<LevelDetailsForCampaign>();
  record->NumberOfEnemies = 8;
  LevelDesigner::CurrentLevelDetails = record;
  RunFrames(1);
  LevelDifficultyManager::GetInstance()->NumberOfEnemies = 8;
  auto* end = GameFinishedManager::GetInstance();
  // Seven of eight leaves the level one kill short, so the completion can be tied to the eighth.
  for (int i = 0; i < 7; ++i) hud->OpponentDied();
  EXPECT_EQ(hud->PlayersKills->text, "7/8");
  EXPECT_EQ(end->LevelCompletedCalls, 0);
  hud->OpponentDied();
  EXPECT_EQ(hud->PlayersKills->text, "8/8");
  // A ninth death still adds to the count, as the later 10/8 shows, but must not complete the
  // level again.
  hud->OpponentDied();
  EXPECT_EQ(end->LevelCompletedCalls, 1);

  LevelDesigner::CurrentLevelType = "SniperMode";
  hud->OpponentDied();
  EXPECT_EQ(hud->PlayersKills->text, "10/8");
  EXPECT_EQ(end->LevelCompletedCalls, 1);
}

TEST_F(Hud, OneBackPressShowsTheHintForASecond) {
  Build();
  RunFrames(1);
  PressBack();
  EXPECT_TRUE(hud->ExitGameConfirmation->activeSelf());
  RunSeconds(0.9f);
  EXPECT_TRUE(hud->ExitGameConfirmation->activeSelf());
  RunSeconds(0.15f);
  EXPECT_FALSE(hud->ExitGameConfirmation->activeSelf());
  // 1.5 s apart: the hint twice, no exit.
  RunSeconds(0.45f);
  // The hint has already gone, so this press counts as a first one again and must neither save nor
  // leave the match.
  PressBack();
  EXPECT_TRUE(hud->ExitGameConfirmation->activeSelf());
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "match");
  EXPECT_EQ(SavedKills(), 0u);
}

TEST_F(Hud, TwoBackPressesSaveOnceAndLeave) {
  Build();
  RunFrames(1);
  user->TotalKills = 6;
  PressBack();
  RunSeconds(0.5f);
  PressBack();
  // The kills are already saved here, before the frames below that bring in the menu scene.
  EXPECT_EQ(SavedKills(), 6u);
  EXPECT_FALSE(GameComponentsDoNotDestroy::Instance);
  // A quit on the way out, or the unlock screen's exit, folds nothing more.
  Application::Quit();
  hud->NewGamePressed();
  // Adding the same 6 kills a second time would give 12.
  EXPECT_EQ(SavedKills(), 6u);
  RunFrames(2);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), Constants::MainMenuScene);
}

TEST_F(Hud, QuittingMidMatchSavesTheStatistics) {
  Build();
  RunFrames(1);
  user->TotalKills = 3;
  Application::Quit();
  EXPECT_EQ(SavedKills(), 3u);
}

TEST_F(Hud, ZoomSliderSetsTheScopeAndTheDragSensitivity) {
  Build();
  Ref<GameObject> gun;
  {
    // The inner block ends this scope before the frame below is run.
    Runtime::BuildScope hold;
    gun = GameObject::Create("Sniper");
    gun->AddComponent<Ostrel::Weapon>();
    GameObject::Create("Switch")->AddComponent<WeaponSwitch>();
    GameObject::Create("Touch")->AddComponent<JoyStickTouchManager>();
    hud->SniperZoomSlider = GameObject::Create("Zoom")->AddComponent<Slider>();
  }
  RunFrames(1);
  // The sniper in hand, as a switch would leave it.
  WeaponSwitch::GetInstance()->Weapons = {gun};
  WeaponSwitch::GetInstance()->CurrentWeaponIndex = 0;
  hud->SniperZoomSlider->SetMaxValue(60.f);
  hud->SniperZoomSlider->SetMinValue(20.f);
  hud->SniperZoomSlider->SetValue(50.f);
  // The slider runs against the field of view: 50 lies 30 above the minimum of 20, and the result
  // lies 30 below the maximum of 60.
  hud->SniperZoom();
  EXPECT_FLOAT_EQ(gun->GetComponent<Ostrel::Weapon>()->GetScopeFOV(), 30.f);
  EXPECT_FLOAT_EQ(JoyStickTouchManager::GetInstance()->_sniperZoomSensitivity, 0.25f);
}

TEST_F(Hud, TheGunHintShowsForNewPlayersOnly) {
  // 2 and 3 games lie on either side of the limit. The count is stored before Build so that the
  // HUD finds it when it starts.
  for (auto [played, shown] : {std::pair{2, true}, std::pair{3, false}}) {
    SCOPED_TRACE(played);
    Prefs::SetInt(Constants::Total4vs4GamesPlayed, played);
    Build();
    RunFrames(1);
    // The arena's HUD started before its hint object was placed: start it again.
    hud->Start();
    EXPECT_EQ(hud->GunChangeGuideObject->activeSelf(), shown);
    RunSeconds(15.1f);
    EXPECT_FALSE(hud->GunChangeGuideObject->activeSelf());
  }
}

}  // namespace

namespace {

// Needs only the engine, as the row works without a match around it.
class LivesRow : public testing_support::EngineFixture {};

TEST_F(LivesRow, LivesAndKillsOfNeeded) {
  LivesAndKillsInLevelIndication* row = nullptr;
  LoadScene("Hud", [&](Scene&) {
    GameObject* panel = GameObject::Create("Lives");
    row = panel->AddComponent<LivesAndKillsInLevelIndication>();
    row->LifeImage = GameObject::Create("Life", panel->transform())->AddComponent<Image>();
    row->TotalKillsByKillsNeeded = GameObject::Create("Kills")->AddComponent<Text>();
  });
  // LifeImage is itself a child of the panel and counts as one of the four lives, so the panel
  // ends up with 4 children and not 5.
  row->SetTotalLives(4);
  EXPECT_EQ(row->LivesImages.size(), 4u);
  EXPECT_EQ(row->LifeImage->transform()->parent()->childCount(), 4);
  // The new image becomes a fifth child while LivesImages stays at 4, so the size of that list
  // must not be taken for the number of images on the panel.
  row->AddNewLife();
  EXPECT_EQ(row->LivesImages.size(), 4u);
  EXPECT_EQ(row->LifeImage->transform()->parent()->childCount(), 5);
  row->AddNewDeath();
  EXPECT_EQ(row->LivesImages.size(), 3u);
  row->AddNewKill(3, 8);
  EXPECT_EQ(row->TotalKillsByKillsNeeded->text, "3/8");
}

}  // namespace
