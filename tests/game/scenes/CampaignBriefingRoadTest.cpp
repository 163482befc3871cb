#include <memory>
#include <string>

#include "core/Constants.h"
#include "core/GunCatalogueData.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "frontend/LevelsListManager.h"
#include "match/CampaignLevelsData.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/StartGamePlayManager.h"
#include "platform/Services.h"
#include "platform/testing/FakeAnalytics.h"
#include "scenes/BuildList.h"
#include "scenes/PersistentDataPrefab.h"
#include "support/EngineFixture.h"

namespace {

bool Shown(const char* name) {
  engine::GameObject* g = engine::GameObject::Find(name);
  return g && g->activeInHierarchy();
}

std::string TextOf(const char* name) {
  engine::GameObject* g = engine::GameObject::Find(name);
  auto* text = g ? g->GetComponent<engine::Text>() : nullptr;
  return text ? text->text : "";
}

// The first hostage level as the level list starts it: the loading tip, the briefing over the
// map, and the tutorial's first guide once the briefing lets the match start.
class CampaignBriefingRoad : public testing_support::EngineFixture {
 protected:
  static constexpr float kDt = 0.05f;

  void SetUp() override {
    EngineFixture::SetUp();
    analytics = std::make_shared<platform::fakes::FakeAnalytics>();
    platform::Services::Set<platform::IAnalytics>(analytics);
    BuildList::Register();
    engine::Random::InitState(3);
    LoadScene("boot", [](engine::Scene&) {
      engine::Instantiate(PersistentDataPrefab::Make());
      PersistentDataPrefab::PlaceLoaders();
      // The level table the main menu keeps for the run.
      engine::GameObject* levels = engine::GameObject::Create("LevelsList");
      CampaignLevelsData::Load(static_cast<int>(GunCatalogueData::Load().guns.size()))
          .AddTo(levels);
      levels->AddComponent<LevelsListManager>();
    });
    RemoteValueFetch::FetchDataFromRemote();
    GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
    LevelDesigner::CurrentLevelNumberValue = 2;
  }
  void TearDown() override {
    analytics->AnswerDependencyCheck();
    EngineFixture::TearDown();
  }
  // Loads campaign level `n` and starts it through its briefing.
  void StartThroughBriefing(int n) {
    LevelDesigner::CurrentLevelNumberValue = n;
    engine::SceneManager::LoadScene(std::string(Constants::GameComponentsScene));
    ASSERT_TRUE(RunUntil([] { return Shown("MessageReceivedPanel"); }, 20.f, kDt));
    ASSERT_TRUE(engine::UiDriver::Press("OpenMessageButton"));
    RunFrames(1, kDt);
    ASSERT_TRUE(engine::UiDriver::Press("StartGameButton"));
    RunFrames(1, kDt);
  }
  std::shared_ptr<platform::fakes::FakeAnalytics> analytics;
};

TEST_F(CampaignBriefingRoad, TipThenBriefingThenTheFirstGuide) {
  engine::SceneManager::LoadScene(std::string(Constants::GameComponentsScene));
  RunFrames(2, kDt);
  EXPECT_EQ(TextOf("TipsMessage"), "White arrow will guide you towards your destination");
  EXPECT_EQ(engine::Prefs::GetInt("rescuehostagePrefs", -1), 1);

  ASSERT_TRUE(RunUntil([] { return Shown("MessageReceivedPanel"); }, 20.f, kDt));
  EXPECT_TRUE(Shown("HostageRescueStory"));
  EXPECT_TRUE(StartGamePlayManager::WaitForGameToStart);
  ASSERT_TRUE(engine::UiDriver::Press("OpenMessageButton"));
  RunFrames(1, kDt);
  EXPECT_EQ(TextOf("MissionWord"), "HOSTAGE RESCUE");
  EXPECT_EQ(TextOf("MissionLine"), "FREE THREE HOSTAGES FROM KIDNAPPERS");
  ASSERT_TRUE(engine::UiDriver::Press("StartGameButton"));
  RunFrames(1, kDt);
  EXPECT_FALSE(Shown("StoryModeManager"));

  // The first hostage level skips the purchase panel and shows the drag guide.
  ASSERT_TRUE(RunUntil([] { return Shown("DragGuidePanel"); }, 5.f, kDt));
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.f);
  ASSERT_TRUE(engine::UiDriver::Press("DragGuideOkayButton"));
  RunFrames(1, kDt);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.f);
}

}  // namespace

namespace {

TEST_F(CampaignBriefingRoad, OnlyTheFirstSniperLevelAsksForTheDrag) {
  StartThroughBriefing(1);
  EXPECT_TRUE(RunUntil([] { return Shown("ScreenDragTutorialObject"); }, 5.f, kDt));
}

TEST_F(CampaignBriefingRoad, ALaterSniperLevelHasNoGuide) {
  StartThroughBriefing(5);
  engine::UiDriver::Press("PurchaseCloseButton");
  EXPECT_FALSE(RunUntil([] { return Shown("ScreenDragTutorialObject"); }, 3.f, kDt));
  EXPECT_FALSE(StartGamePlayManager::WaitForGameToStart);
}

}  // namespace
