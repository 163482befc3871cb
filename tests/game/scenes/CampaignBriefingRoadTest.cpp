/*
 * Plays campaign levels from the message panel through the briefing buttons, then checks which
 * tutorial guide appears and how it ends. The fixture boots the road and sets the campaign mode; a
 * test picks a level number, loads the game components scene and presses buttons by object name,
 * with simulated frames between the steps. Game mode, level number and time scale are shared
 * static state, so the number has to be in place before the scene load that is meant to use it.
 */
#include <memory>
#include <string>

#include "core/Constants.h"
#include "core/GunCatalogueData.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/presentation/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "frontend/LevelsListManager.h"
#include "match/CampaignLevelsData.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/StartGamePlayManager.h"
#include "match/UIManagerGameplay.h"
#include "missions/HostageTutorialEnemiesPosition.h"
#include "missions/SniperFirstLevelTutorials.h"
#include "platform/Services.h"
#include "platform/testing/FakeAnalytics.h"
#include "scenes/BuildList.h"
#include "scenes/PersistentDataPrefab.h"
#include "support/RoadFixture.h"

namespace {

// A missing object counts as hidden, so a negative check also passes when no object has that name.
// An inactive parent hides the object too.
bool Shown(const char* name) {
  engine::GameObject* g = engine::GameObject::Find(name);
  return g && g->activeInHierarchy();
}

// Gives an empty string when the object or its Text is missing, so a comparison with real wording
// fails instead of crashing.
std::string TextOf(const char* name) {
  engine::GameObject* g = engine::GameObject::Find(name);
  auto* text = g ? g->GetComponent<engine::Text>() : nullptr;
  return text ? text->text : "";
}

// The first hostage level as the level list starts it: the loading tip, the briefing over the
// map, and the tutorial's first guide once the briefing lets the match start.
class CampaignBriefingRoad : public testing_support::RoadFixture {
 protected:
  static constexpr float kDt = 0.05f;

  void SetUp() override {
    RoadFixture::SetUp();
    BootRoad(3, PlaceLevelList);
    GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
    LevelDesigner::CurrentLevelNumberValue = 2;
  }
  // Loads campaign level `n` and starts it through its briefing.
  void StartThroughBriefing(int n) {
    LevelDesigner::CurrentLevelNumberValue = n;
    engine::SceneManager::LoadScene(std::string(Constants::GameComponentsScene));
    // A failed assertion returns from this helper only, so the calling test still runs its next
    // lines.
    ASSERT_TRUE(RunUntil([] { return Shown("MessageReceivedPanel"); }, 20.f, kDt));
    ASSERT_TRUE(engine::UiDriver::Press("OpenMessageButton"));
    RunFrames(1, kDt);
    ASSERT_TRUE(engine::UiDriver::Press("StartGameButton"));
    RunFrames(1, kDt);
  }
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
  // The guide holds scaled time at 0, and its okay button has to bring back 1 or the match would
  // stay frozen.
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
  // Watches for the whole 3 seconds, about 60 frames, so a guide that comes late is caught as
  // well.
  EXPECT_FALSE(RunUntil([] { return Shown("ScreenDragTutorialObject"); }, 3.f, kDt));
  // Shows that the briefing did release the match, so the guide is not missing merely because play
  // is still waiting.
  EXPECT_FALSE(StartGamePlayManager::WaitForGameToStart);
}

}  // namespace

namespace {

// Corner 0 serves as the bottom and corner 2 as the diagonally opposite top. The name must belong
// to an object with a RectTransform, as the lookups are used unchecked.
glm::vec2 CornerOf(const char* name, int corner) {
  auto* rect = engine::GameObject::Find(name)->GetComponent<engine::RectTransform>();
  const auto c = rect->GetWorldCorners();
  return {c[static_cast<std::size_t>(corner)].x, c[static_cast<std::size_t>(corner)].y};
}

// The zoom guide says to slide up: a finger pushed up past the slider's top zooms fully in, which
// ends the guide and brings the shoot button.
TEST_F(CampaignBriefingRoad, SlidingTheZoomUpToItsTopEndsTheZoomGuide) {
  StartThroughBriefing(1);
  RunFrames(2, kDt);
  auto* hud = UIManagerGameplay::GetInstance();
  ASSERT_TRUE(hud && hud->SniperZoomSlider);
  hud->ShowZoomSlider(true);
  SniperFirstLevelTutorials::GetInstance()->TutorialModeAimPressed();
  RunFrames(1, kDt);
  ASSERT_TRUE(Shown("ZoominSliderGuide"));
  const glm::vec2 bottom = CornerOf("SniperZoomSlider", 0), top = CornerOf("SniperZoomSlider", 2);
  // Opposite corners average to the middle: (100, 200) and (140, 600) would give (120, 400).
  const glm::vec2 centre = (bottom + top) / 2.f;
  engine::InputDriver::BeginTouch(5, centre);
  RunFrames(1, kDt);
  EXPECT_FALSE(Shown("ShootButton"));
  // Going 100 past the top relies on the slider clamping, which is why the exact comparison with
  // its maximum below can hold.
  engine::InputDriver::MoveTouch(5, {centre.x, top.y + 100.f});
  RunFrames(1, kDt);
  engine::InputDriver::EndTouch(5);
  RunFrames(1, kDt);
  EXPECT_EQ(hud->SniperZoomSlider->value(), hud->SniperZoomSlider->maxValue());
  EXPECT_FALSE(Shown("ZoominSliderGuide"));
  EXPECT_TRUE(Shown("ShootButton"));
}

// The player may only look until the lone enemy falls: it must stand in sight of the start.
TEST_F(CampaignBriefingRoad, TheFirstHostageLevelsLoneEnemyIsInSightOfTheStart) {
  StartThroughBriefing(2);
  ASSERT_TRUE(RunUntil([] { return Shown("DragGuidePanel"); }, 5.f, kDt));
  ASSERT_TRUE(engine::UiDriver::Press("DragGuideOkayButton"));
  auto* places = HostageTutorialEnemiesPosition::GetInstance();
  ASSERT_TRUE(places);
  ASSERT_TRUE(
      RunUntil([&] { return places->_enemy && places->_enemy->activeInHierarchy(); }, 2.f, kDt));
  engine::GameObject* player = GameManager::GetInstance()->Player.get();
  ASSERT_TRUE(player);
  const glm::vec3 eye = player->GetComponentInChildren<engine::Camera>()->transform()->position();
  const glm::vec3 chest = places->_enemy->transform()->position() + glm::vec3(0.f, 1.1f, 0.f);
  engine::RaycastHit hit;
  // Only the snap layer's bit is cleared from the default mask. A line that meets nothing fails
  // too, since the enemy's own collider should end it.
  ASSERT_TRUE(engine::Physics::Linecast(
      eye, chest, hit, ~(1u << Constants::SnapLayer) & engine::Physics::DefaultRaycastLayers));
  ASSERT_TRUE(hit.transform());
  // The collider hit may sit on a child of the enemy; anything else in the way is named in the
  // failure.
  EXPECT_TRUE(hit.transform()->IsChildOf(places->_enemy->transform()))
      << hit.transform()->gameObject()->name();
}

}  // namespace
