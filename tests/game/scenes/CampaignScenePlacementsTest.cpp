#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "core/Constants.h"
#include "core/GunCatalogueData.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/Material.h"
#include "engine/ui/UiDriver.h"
#include "frontend/LevelsListManager.h"
#include "match/CampaignLevelsData.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/MobilePostProcessing.h"
#include "match/StartGamePlayManager.h"
#include "match/ValuesForMobilePostProcessingGetter.h"
#include "missions/HelicopterAndCarSounds.h"
#include "missions/HostessLevelPositions.h"
#include "missions/SafeGuardLevel.h"
#include "platform/Services.h"
#include "platform/testing/FakeAnalytics.h"
#include "scenes/BuildList.h"
#include "scenes/PersistentDataPrefab.h"
#include "support/RoadFixture.h"

namespace {

using engine::GameObject;

// Campaign levels loaded the way the level list loads them: the persistent match scene, then the
// level's map scene, both from their own builders (data/levels.json: level 6 a hostage rescue on
// the industrial map, level 7 a safeguard on the winter map).
class CampaignScenePlacements : public testing_support::RoadFixture {
 protected:
  static constexpr float kDt = 0.05f;

  void SetUp() override {
    RoadFixture::SetUp();
    BootRoad(3, PlaceLevelList);
    GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  }
  // Loads level `n` and runs until its map scene has started.
  void Load(int n) {
    LevelDesigner::CurrentLevelNumberValue = n;
    engine::SceneManager::LoadScene(std::string(Constants::GameComponentsScene));
    ASSERT_TRUE(
        RunUntil([] { return GameObject::Find("GameComponentsBridge") != nullptr; }, 20.f, kDt));
    RunFrames(3, kDt);
  }
  // Through the briefing and the start-of-match panel, until play runs.
  void Play() {
    ASSERT_TRUE(RunUntil(
        [] {
          return Named("MessageReceivedPanel") &&
                 Named("MessageReceivedPanel")->activeInHierarchy();
        },
        20.f, kDt));
    ASSERT_TRUE(engine::UiDriver::Press("OpenMessageButton"));
    RunFrames(1, kDt);
    ASSERT_TRUE(engine::UiDriver::Press("StartGameButton"));
    RunFrames(1, kDt);
    StartGamePlayManager::WaitForGameToStart = false;
    if (auto* start = engine::FindObjectOfType<StartGamePlayManager>())
      start->StartGamePlayPressedFromInfoPanel();
    ASSERT_TRUE(RunUntil([] { return GameManager::GetInstance()->GamePlayStarted; }, 10.f, kDt));
  }
  // The active object of that name anywhere under the persistent match root or the map.
  static GameObject* Named(const std::string& name) {
    for (engine::Scene* s : engine::Runtime::Get().scenesInSearchOrder())
      for (const auto& g : s->objects())
        if (g->name() == name && !g->IsDestroying()) return g.get();
    return nullptr;
  }
};

TEST_F(CampaignScenePlacements, TheSafeguardLevelHidesTheJumpAndShowsTheSmallShootButton) {
  // Level -> jump button shown, small shoot button shown.
  struct Case {
    int level;
    bool jump, smallShoot;
  };
  for (const Case& c : {Case{7, false, true}, Case{6, true, true}}) {
    SCOPED_TRACE(c.level);
    Load(c.level);
    EXPECT_EQ(SafeGuardLevel::Instance != nullptr, c.level == 7);
    GameObject* jump = Named("JumpButton");
    GameObject* shoot = Named("SmallShootButton");
    ASSERT_NE(jump, nullptr);
    ASSERT_NE(shoot, nullptr);
    EXPECT_EQ(jump->activeInHierarchy(), c.jump);
    EXPECT_EQ(shoot->activeInHierarchy(), c.smallShoot);
    TearDown();
    SetUp();
  }
}

TEST_F(CampaignScenePlacements, TheGameplayCameraTakesTheMapsLookAndTheReferenceGoesDark) {
  Load(7);
  Play();
  auto* getter = ValuesForMobilePostProcessingGetter::GetInstance();
  ASSERT_NE(getter, nullptr);
  EXPECT_FALSE(getter->ThisCamera->enabled());
  EXPECT_FALSE(getter->ScenePostProcessing->enabled());

  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  auto* look = camera->gameObject()->GetComponent<MobilePostProcessing>();
  ASSERT_NE(look, nullptr);
  EXPECT_TRUE(look->enabled());
  // data/image_effects.json, winter map.
  EXPECT_TRUE(look->Bloom);
  EXPECT_FLOAT_EQ(look->BloomThreshold, 0.9f);
  EXPECT_FLOAT_EQ(look->BloomDiffuse, 0.75f);
  EXPECT_TRUE(look->Vignette);
  EXPECT_FLOAT_EQ(look->VignetteAmount, 0.25f);
  EXPECT_FALSE(look->Blur);
  // Rendered each frame through the map's material: bloom and filtering on, the blur off.
  ASSERT_NE(look->material, nullptr);
  RunFrames(1, kDt);
  EXPECT_TRUE(look->material->IsKeywordEnabled("BLOOM"));
  EXPECT_TRUE(look->material->IsKeywordEnabled("FILTER"));
  EXPECT_FALSE(look->material->IsKeywordEnabled("BLUR"));
  EXPECT_FLOAT_EQ(look->material->GetFloat("_VignetteAmount"), 0.75f);

  // The vehicle ambience the match end silences is on the map too.
  EXPECT_NE(HelicopterAndCarSounds::GetInstance(), nullptr);
}

TEST_F(CampaignScenePlacements, TheRescuePointLabelFacesTheUser) {
  Load(6);
  auto* positions = HostessLevelPositions::GetInstance();
  ASSERT_NE(positions, nullptr);
  ASSERT_TRUE(positions->_destinationObject);
  engine::Transform* label =
      positions->_destinationObject->transform()->parent()->Find("RescuePointText");
  ASSERT_NE(label, nullptr);
  label->gameObject()->SetActive(true);
  GameObject* user = GameManager::GetInstance()->Player.get();
  ASSERT_NE(user, nullptr);
  for (glm::vec3 offset : {glm::vec3(12.f, 0.f, 3.f), glm::vec3(-5.f, 1.f, -9.f)}) {
    user->transform()->SetPosition(label->position() + offset);
    RunSeconds(0.3f, kDt);
    const glm::vec3 toUser = glm::normalize(user->transform()->position() - label->position());
    EXPECT_GT(glm::dot(label->forward(), toUser), 0.99f);
  }
}

}  // namespace
