#include <memory>
#include <string>

#include "combat/FPSController.h"
#include "combat/HIdingSpot.h"
#include "combat/HidingPositions.h"
#include "combat/MonsterController.h"
#include "combat/PlayerDeadManager.h"
#include "combat/PlayersHealthManager.h"
#include "combat/Recoil.h"
#include "combat/RespawnTimeShower.h"
#include "combat/Weapon.h"
#include "core/Constants.h"
#include "core/CountryToLanguageMapper.h"
#include "core/FileManagerMainMenu.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/presentation/Screen.h"
#include "engine/storage/Application.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "frontend/ButtonPosition.h"
#include "frontend/DisplayFPSSettings.h"
#include "frontend/FourVsFourUnlockedPanel.h"
#include "frontend/UIPositionerScript.h"
#include "match/AchievementPanelControler.h"
#include "match/CalculateAndSetAverageFrameRate.h"
#include "match/DrumObjectsGetter.h"
#include "match/GameFinishedManager.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/HealthIncreaserPackageManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "match/LevelManagerGamePlay.h"
#include "match/LivesAndKillsInLevelIndication.h"
#include "match/MapPartOneGetter.h"
#include "match/MapPartTwoGetter.h"
#include "match/MapPartsManager.h"
#include "match/ResolutionSetter.h"
#include "match/StartGamePlayManager.h"
#include "match/UIManagerGameplay.h"
#include "platform/Services.h"
#include "platform/localization/LanguageFile.h"
#include "platform/localization/LocalLocalization.h"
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
    // The wall clock the measurement reads follows the simulated frames.
    engine::Clock::Set([] { return 1000.0 + static_cast<double>(engine::Time::unscaledTime); });
  }
  void TearDown() override {
    engine::Clock::Set(nullptr);
    EngineFixture::TearDown();
  }

  // A fresh process for the next case of a table.
  void Restart(bool again) {
    if (!again) return;
    TearDown();
    SetUp();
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
    RunFrames(1);
    // Past the pre-match purchase offer.
    StartGamePlayManager::WaitForGameToStart = false;
    if (campaign_)
      matchSet->GetComponentInChildren<StartGamePlayManager>()->StartGamePlayPressedFromInfoPanel();
    game = GameManager::GetInstance();
    ASSERT_TRUE(RunUntil([&] { return game->GamePlayStarted; }, 5.f));
  }

  // The fixture's frames are 1/50 s of game time: the match averaged 50 frames a second (49 when
  // the count falls a frame short of the time), stored, reported in its band, and the cap is
  // back at rest.
  void ExpectFrameRateClosed() {
    const int average =
        engine::Prefs::GetInt(CalculateAndSetAverageFrameRate::AverageFramePrefs, 0);
    EXPECT_GE(average, 49);
    EXPECT_LE(average, 50);
    EXPECT_EQ(analytics->CountEvents("fps_above_40"), 1);
    EXPECT_EQ(engine::Application::targetFrameRate(), CalculateAndSetAverageFrameRate::kRestingCap);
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
  RunSeconds(2.f);

  GameFinishedManager::GetInstance()->LevelCompleted();
  EXPECT_FALSE(walk->enabled());
  ExpectFrameRateClosed();
  // A later end call is ignored, and with it a second report.
  GameFinishedManager::GetInstance()->GameFinished();
  EXPECT_EQ(analytics->CountEvents("fps_above_40"), 1);
}

TEST_F(MatchPlacements, ATeamMatchEndClosesTheFrameRateAndLeavesTheControllerAlone) {
  Play();
  RunSeconds(1.f);
  // Once the teams are in, the measurement starts and caps at 55 after a stored average above 56.
  EXPECT_EQ(engine::Application::targetFrameRate(), 55);
  auto* walk = game->Player->GetComponent<Ostrel::FPSController>();
  GameFinishedManager::GetInstance()->GameFinished();
  EXPECT_TRUE(walk->enabled());
  ExpectFrameRateClosed();
}

TEST_F(MatchPlacements, TheMatchLooksItsTextsUpInTheChosenLanguage) {
  auto tables = std::make_shared<platform::LocalLocalization>(
      platform::LanguageFile::LoadFolder(platform::LocalLocalization::DefaultFolder()), "en");
  tables->SetCurrentLanguage("my");
  platform::Services::Set<platform::ILocalization>(tables);
  Play();
  auto* mapper = CountryToLanguageMapper::GetInstance();
  ASSERT_NE(mapper, nullptr);
  std::string burmese;
  ASSERT_TRUE(tables->TryGetTranslationIn("Burmese", "WIN", burmese));
  EXPECT_NE(burmese, "WIN");
  EXPECT_EQ(mapper->GetLocalizedString("WIN"), burmese);
}

TEST_F(MatchPlacements, TheFrameCounterShowsOnlyWhenTheSettingIsOn) {
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    Restart(on);
    engine::Prefs::SetInt(DisplayFPSSettings::DisplayFpsPrefs, on ? 1 : 0);
    Play();
    auto* hud = UIManagerGameplay::GetInstance();
    ASSERT_TRUE(hud->FrameRateFPSDisplayTextObject);
    EXPECT_EQ(hud->FrameRateFPSDisplayTextObject->activeInHierarchy(), on);
    if (on) {
      RunSeconds(1.f);
      // Half a second of 50 frames a second, doubled.
      EXPECT_EQ(hud->FrameRateFPSDisplayTextObject->GetComponent<engine::Text>()->text, "50fps");
    }
  }
}

TEST_F(MatchPlacements, TheUserPicksUpAHealthKitOnce) {
  // A team match shows its kits only after the matchmaking screen; a campaign level at once.
  Campaign();
  Play();
  auto* kits = engine::FindObjectOfType<HealthIncreaserPackageManager>();
  ASSERT_NE(kits, nullptr);
  engine::GameObject* kit = kits->gameObject();
  ASSERT_TRUE(kit->activeInHierarchy());
  ASSERT_TRUE(kits->HealBox && kits->HealthGlowPatricle && kits->HealNovaParticle);
  EXPECT_FALSE(kits->HealNovaParticle->activeSelf());
  auto* health = PlayersHealthManager::GetInstance();
  const int before = health->_totalCollectedHealthKits;

  // The kit is set where the user stands, as if the user had walked into it.
  kit->transform()->SetPosition(game->Player->transform()->position());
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
    Restart(part != 1);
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

TEST_F(MatchPlacements, EveryWayOutOfTheMatchRestoresTheScreenSize) {
  struct Exit {
    const char* name;
    void (*leave)();
  } exits[] = {
      {"exit key", [] { UIManagerGameplay::GetInstance()->NewGamePressed(); }},
      {"rewards to the menu",
       [] { engine::FindObjectOfType<AchievementPanelControler>(true)->LoadMainMenuScene(); }},
      {"team-match announcement, campaign on",
       [] { engine::FindObjectOfType<FourVsFourUnlockedPanel>(true)->ContinueCampaignMode(); }},
  };
  bool again = false;
  for (const Exit& exit : exits) {
    SCOPED_TRACE(exit.name);
    Restart(again);
    again = true;
    engine::Screen::width = 2340;
    engine::Screen::height = 1080;
    Play();
    auto* resolution = ResolutionSetter::GetInstance();
    ASSERT_NE(resolution, nullptr);
    resolution->GamePlayStarted();
    EXPECT_EQ(engine::Screen::width, 1560);
    EXPECT_EQ(engine::Screen::height, 720);
    exit.leave();
    EXPECT_EQ(engine::Screen::width, 2340);
    EXPECT_EQ(engine::Screen::height, 1080);
  }
}

TEST_F(MatchPlacements, TheControlsTakeTheSavedLayout) {
  // Screen points of the normal screen, in the record's order; the jump button moved.
  ButtonPosition layout;
  auto points = UIPositionerScript::Points(layout);
  for (std::size_t i = 0; i < points.size(); ++i)
    *points[i] = {100.f + 150.f * static_cast<float>(i), 200.f, 0.f};
  layout.JumpButtonPositionPosition = {640.f, 360.f, 0.f};
  FileManagerMainMenu::GetInstance().SerializeAndSave(
      layout, std::string(UIPositionerScript::CustomLayoutPath), 1.f);
  Play();
  engine::GameObject* jump = nullptr;
  for (engine::Transform* t : matchSet->GetComponentsInChildren<engine::Transform>(true))
    if (t->gameObject()->name() == "JumpButton") jump = t->gameObject();
  ASSERT_NE(jump, nullptr);
  EXPECT_FLOAT_EQ(jump->transform()->position().x, 640.f);
  EXPECT_FLOAT_EQ(jump->transform()->position().y, 360.f);
}

TEST_F(MatchPlacements, ABotAskingForCoverGetsAFreeSpotBesideTheCover) {
  Play();
  auto* hiding = HidingPositions::Instance.get();
  ASSERT_NE(hiding, nullptr);
  ASSERT_FALSE(hiding->Obstacles.empty());
  EXPECT_EQ(hiding->Obstacles.size() % 4, 0u) << "four sides of each cover box";
  const glm::vec3 bot = hiding->Obstacles.front()->transform()->position();
  const glm::vec3 first = hiding->GetHidingPosition(bot);
  const glm::vec3 second = hiding->GetHidingPosition(bot);
  int held = 0;
  bool isSpot = false;
  for (const auto& spot : hiding->Obstacles) {
    held += spot->IsUsed ? 1 : 0;
    isSpot = isSpot || spot->transform()->position() == first;
  }
  EXPECT_TRUE(isSpot);
  // Each spot out of the user's sight is held once handed out; the nearest is the fallback.
  if (held == 2) {
    EXPECT_NE(first, second) << "a held spot is not handed out twice";
  }
}

// The countdown counts the 3.7 s to the respawn down after " : ", one decimal, and goes away.
TEST_F(MatchPlacements, TheUsersDeathShowsTheRespawnCountdown) {
  Play();
  auto* countdown = RespawnTimeShower::GetInstance();
  ASSERT_NE(countdown, nullptr);
  ASSERT_TRUE(countdown->RespawnText);
  engine::GameObject* panel = countdown->RespawnText->transform()->parent()->gameObject();
  EXPECT_FALSE(panel->activeInHierarchy());

  engine::FindObjectOfType<PlayerDeadManager>()->PlayerDead();
  RunFrames(2);
  EXPECT_TRUE(panel->activeInHierarchy());
  const std::string first = countdown->RespawnText->text;
  ASSERT_EQ(first.rfind(" : 3.", 0), 0u) << first;
  RunSeconds(1.f);
  EXPECT_EQ(countdown->RespawnText->text.rfind(" : 2.", 0), 0u) << countdown->RespawnText->text;
  RunSeconds(3.f);
  // The last figure is the time left at zero, printed as the whole number it is.
  EXPECT_EQ(countdown->RespawnText->text, " : 0");
  EXPECT_FALSE(panel->activeInHierarchy());
}

// A campaign level shows kills of those needed and a life icon per life from its start.
TEST_F(MatchPlacements, ACampaignLevelShowsItsKillsOfNeededAndItsLives) {
  Campaign();
  Play();
  auto* indication = LivesAndKillsInLevelIndication::GetInstance();
  ASSERT_NE(indication, nullptr);
  ASSERT_TRUE(indication->TotalKillsByKillsNeeded);
  EXPECT_EQ(indication->TotalKillsByKillsNeeded->text, "0/4");
  const auto* rules = engine::FindObjectOfType<LevelManagerGamePlay>();
  ASSERT_NE(rules, nullptr);
  EXPECT_EQ(static_cast<int>(indication->LivesImages.size()), rules->LivesAvailable);
  int icons = 0;
  for (engine::Transform* t :
       indication->LifeImage->transform()->parent()->GetComponentsInChildren<engine::Transform>(
           true))
    icons += t->gameObject()->name() == "LifeImage" ? 1 : 0;
  EXPECT_EQ(icons, rules->LivesAvailable);
}

// The guns of the user's rig hang from one holder, which takes their kick.
TEST_F(MatchPlacements, TheGunInHandKicksTheGunHolder) {
  Play();
  engine::GameObject* holder = nullptr;
  for (engine::Transform* t : game->Player->GetComponentsInChildren<engine::Transform>(true))
    if (t->gameObject()->name() == "GunsParent") holder = t->gameObject();
  ASSERT_NE(holder, nullptr);
  auto* kick = holder->GetComponent<Recoil>();
  ASSERT_NE(kick, nullptr);
  int guns = 0;
  // Each gun finds it when it first comes to hand.
  for (Ostrel::Weapon* gun : game->Player->GetComponentsInChildren<Ostrel::Weapon>(true)) {
    if (!gun->isActiveAndEnabled()) continue;
    EXPECT_EQ(gun->recoilComponent.get(), kick) << gun->weaponName;
    ++guns;
  }
  EXPECT_GT(guns, 0);
}

}  // namespace
