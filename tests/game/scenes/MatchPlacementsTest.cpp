#include <memory>
#include <string>

#include "combat/FPSController.h"
#include "combat/MonsterController.h"
#include "combat/PlayersHealthManager.h"
#include "core/Constants.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/presentation/Screen.h"
#include "engine/storage/Application.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "frontend/DisplayFPSSettings.h"
#include "match/CalculateAndSetAverageFrameRate.h"
#include "match/DrumObjectsGetter.h"
#include "match/GameFinishedManager.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/HealthIncreaserPackageManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "match/MapPartOneGetter.h"
#include "match/MapPartTwoGetter.h"
#include "match/MapPartsManager.h"
#include "match/ResolutionSetter.h"
#include "match/StartGamePlayManager.h"
#include "match/UIManagerGameplay.h"
#include "platform/Services.h"
#include "platform/testing/FakeAnalytics.h"
#include "scenes/MapScene.h"
#include "scenes/MatchSetPrefab.h"
#include "scenes/PersistentDataPrefab.h"
#include "scenes/SceneServices.h"
#include "support/EngineFixture.h"

namespace {

// A map scene with the match set on it, built by their own builders, played until play runs.
class MatchPlacements : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Random::InitState(3);
    analytics = std::make_shared<platform::fakes::FakeAnalytics>();
    platform::Services::Set<platform::IAnalytics>(analytics);
    GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
    MapPartsManager::CurrentMap = std::string(Constants::DirtMap);
    MapPartsManager::_mapPart = 3;
    // Measured before: no first-measurement sequence, and an average above 56 needs no probe.
    engine::Prefs::SetInt(CalculateAndSetAverageFrameRate::GraphicsLevelPrefs, 2);
    engine::Prefs::SetInt(CalculateAndSetAverageFrameRate::AverageFramePrefs, 60);
  }

  void Campaign() {
    GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
    LevelDesigner::CurrentLevelType = std::string(LevelDesigner::KillEnemyInTimeMode);
    LevelDesigner::CurrentLevelNumberValue = 4;
    campaign_ = true;
  }

  void Play(std::string_view map = Constants::DirtMap) {
    LoadScene("map", [this, map](engine::Scene& s) {
      scenes::PlaceResolutionSetter();
      engine::Instantiate(PersistentDataPrefab::Make());
      PersistentDataPrefab::PlaceLoaders();
      MapScene::Build(s, map, MapScene::Look::Sunny);
      if (campaign_) {
        auto* record = engine::GameObject::Create("Level")->AddComponent<LevelDetailsForCampaign>();
        record->ThisLevelNumber = 4;
        record->NumberOfEnemies = 4;
        record->TimeAlocated = 120;
        // A first level of its type passes the story gate without the purchase panel.
        record->IsFirstLevelOfThisType = true;
        LevelDesigner::CurrentLevelDetails = record;
      }
      matchSet = engine::Instantiate(scenes::MatchSetPrefab());
    });
    RemoteValueFetch::FetchDataFromRemote();
    matchSet->SetActive(true);
    StartGamePlayManager::WaitForGameToStart = false;
    RunFrames(1);
    if (campaign_)
      matchSet->GetComponentInChildren<StartGamePlayManager>()->StartGamePlayPressedFromInfoPanel();
    game = GameManager::GetInstance();
    ASSERT_TRUE(RunUntil([&] { return game->GamePlayStarted; }, 5.f));
  }

  std::shared_ptr<platform::fakes::FakeAnalytics> analytics;
  engine::GameObject* matchSet = nullptr;
  GameManager* game = nullptr;
  bool campaign_ = false;
};

TEST_F(MatchPlacements, ACampaignWinStopsTheUsersControllerAndClosesTheFrameRate) {
  Campaign();
  Play();
  auto* walk = game->Player->GetComponent<Ostrel::FPSController>();
  ASSERT_NE(walk, nullptr);
  EXPECT_TRUE(walk->enabled());
  // The match-start measurement caps at 55 after a stored average above 56.
  EXPECT_EQ(engine::Application::targetFrameRate(), 55);
  RunSeconds(2.f);

  GameFinishedManager::GetInstance()->LevelCompleted();
  EXPECT_FALSE(walk->enabled());
  // The fixture's frames are 1/60 s of game time: the match averaged 60 frames a second.
  EXPECT_EQ(engine::Prefs::GetInt(CalculateAndSetAverageFrameRate::AverageFramePrefs, 0), 60);
  EXPECT_EQ(analytics->CountEvents("fps_above_50"), 1);
  EXPECT_EQ(engine::Application::targetFrameRate(), CalculateAndSetAverageFrameRate::kRestingCap);
  // A later end call counts nothing twice.
  GameFinishedManager::GetInstance()->GameFinished();
  EXPECT_EQ(analytics->CountEvents("fps_above_50"), 1);
}

TEST_F(MatchPlacements, ATeamMatchEndClosesTheFrameRateAndLeavesTheControllerAlone) {
  Play();
  RunSeconds(1.f);
  GameFinishedManager::GetInstance()->GameFinished();
  EXPECT_EQ(analytics->CountEvents("fps_above_50"), 1);
  EXPECT_EQ(engine::Prefs::GetInt(CalculateAndSetAverageFrameRate::AverageFramePrefs, 0), 60);
  EXPECT_EQ(engine::Application::targetFrameRate(), CalculateAndSetAverageFrameRate::kRestingCap);
}

TEST_F(MatchPlacements, TheFrameCounterShowsOnlyWhenTheSettingIsOn) {
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    engine::Prefs::SetInt(DisplayFPSSettings::DisplayFpsPrefs, on ? 1 : 0);
    Play();
    auto* hud = UIManagerGameplay::GetInstance();
    ASSERT_TRUE(hud->FrameRateFPSDisplayTextObject);
    EXPECT_EQ(hud->FrameRateFPSDisplayTextObject->activeInHierarchy(), on);
    if (on) {
      RunSeconds(1.f);
      // Half a second of 60 frames a second, doubled.
      EXPECT_EQ(hud->FrameRateFPSDisplayTextObject->GetComponent<engine::Text>()->text, "60fps");
    }
  }
}

TEST_F(MatchPlacements, TheUserPicksUpAHealthKitOnce) {
  Play();
  auto* kits = engine::FindObjectOfType<HealthIncreaserPackageManager>();
  ASSERT_NE(kits, nullptr);
  engine::GameObject* kit = kits->gameObject();
  ASSERT_TRUE(kit->activeInHierarchy());
  ASSERT_TRUE(kits->HealBox && kits->HealthGlowPatricle && kits->HealNovaParticle);
  EXPECT_FALSE(kits->HealNovaParticle->activeSelf());
  auto* health = PlayersHealthManager::GetInstance();
  const int before = health->_totalCollectedHealthKits;

  game->Player->transform()->SetPosition(kit->transform()->position());
  RunSeconds(0.5f);
  EXPECT_EQ(health->_totalCollectedHealthKits, before + 1);
  EXPECT_FALSE(kits->HealBox->activeSelf());
  EXPECT_TRUE(kits->HealNovaParticle->activeSelf());
  RunSeconds(1.5f);
  EXPECT_FALSE(kit->activeSelf());
  EXPECT_EQ(health->_totalCollectedHealthKits, before + 1);
}

TEST_F(MatchPlacements, TheDrumsCarryTheirPointersHiddenAtStart) {
  Play();
  auto* drums = DrumObjectsGetter::GetInstance();
  ASSERT_NE(drums, nullptr);
  ASSERT_FALSE(drums->ArrowPointers.empty());
  EXPECT_EQ(drums->ArrowPointers.size(),
            static_cast<std::size_t>(drums->transform()->childCount()));
  for (const auto& arrow : drums->ArrowPointers) EXPECT_FALSE(arrow->activeSelf());
}

TEST_F(MatchPlacements, TheIndustrialMapShowsOnlyThePartPlayed) {
  for (const int part : {1, 2}) {
    SCOPED_TRACE(part);
    MapPartsManager::CurrentMap = std::string(Constants::IndustrialMap);
    MapPartsManager::_mapPart = part;
    Play(Constants::IndustrialMap);
    auto* one = MapPartOneGetter::GetInstance();
    auto* two = MapPartTwoGetter::GetInstance();
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->gameObject()->activeSelf(), part == 1);
    EXPECT_EQ(two->gameObject()->activeSelf(), part == 2);
  }
}

TEST_F(MatchPlacements, LeavingTheMatchRestoresTheScreenSize) {
  engine::Screen::width = 2340;
  engine::Screen::height = 1080;
  Play();
  auto* resolution = ResolutionSetter::GetInstance();
  ASSERT_NE(resolution, nullptr);
  resolution->GamePlayStarted();
  EXPECT_EQ(engine::Screen::height, 720);
  UIManagerGameplay::GetInstance()->NewGamePressed();
  EXPECT_EQ(engine::Screen::width, 2340);
  EXPECT_EQ(engine::Screen::height, 1080);
}

}  // namespace
