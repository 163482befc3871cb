/*
 * Checks what rain, snow and clear weather do to a match scene: fog and sky, snow on materials,
 * emitters that follow the player, and thunder. The weather choice, the map, the game mode and the
 * level record are static, so the tests set them first and then call SetRainOrSnowMode, which
 * applies them to the scene made by Build. Effects that work when they are switched on are put
 * together on an inactive object and activated last.
 */
#include <cmath>
#include <memory>
#include <string>

#include "core/Constants.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AnimatorController.h"
#include "engine/presentation/AudioClip.h"
#include "engine/presentation/AudioLog.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/MeshRenderer.h"
#include "engine/presentation/RenderSettings.h"
#include "engine/presentation/Texture2D.h"
#include "match/CreateRainRippleAndFlow.h"
#include "match/CreateSnowScript.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "match/LevelDifficultyManager.h"
#include "match/MapPartsManager.h"
#include "match/RainAndSnowFollowPlayer.h"
#include "match/RainAndSnowModeManagerGameStarter.h"
#include "match/SetFalseForRainAndSnow.h"
#include "match/SnowMaterialSetter.h"
#include "support/EngineFixture.h"

using namespace engine;
using Weather = RainAndSnowModeManagerGameStarter;

namespace {

// A match scene with the weather roots, the snow materials of a map and its floor.
class WeatherFixture : public testing_support::EngineFixture {
 protected:
  // The pointers below are null until this has run. It isn't part of SetUp, because one test
  // rebuilds the scene for each row of its table and another needs no scene at all.
  void Build() {
    LoadScene("weather", [this](Scene&) {
      GameObject* root = GameObject::Create("Match");
      game = root->AddComponent<GameManager>();
      root->AddComponent<GameModeManager>();
      difficulty = root->AddComponent<LevelDifficultyManager>();
      game->Player = GameObject::Create("Player");
      // The falling weather is expected to follow this child, not the player object above it, so
      // it has to stay the first child.
      GameObject::Create("Body", game->Player->transform());
      weather = GameObject::Create("Weather")->AddComponent<Weather>();
      weather->RainModeObjects = GameObject::Create("Rain");
      weather->SnowModeObjects = GameObject::Create("Snow");
      weather->SunnyDaySkyMaterial = Material::Create("Skybox");
      snow = GameObject::Create("SnowLook")->AddComponent<SnowMaterialSetter>();
      for (int i = 0; i < 2; ++i) {
        snow->DefaultSnowComponentMaterial.push_back(Material::Create("Wall"));
        auto ref = Material::Create("SnowyWall");
        // The two references differ, 0.7 and 0.8, so that a material paired with the wrong
        // reference is noticed.
        ref->SetFloat("_TopSnowIntensity", 0.7f + 0.1f * static_cast<float>(i));
        ref->SetFloat("_TopSnowNoiseIntensity", 0.4f);
        ref->SetFloat("_SideSnowIntensity", 0.2f);
        snow->SnowMaterialReference.push_back(ref);
      }
      snow->FloorMaterial = Material::Create("Floor");
      snow->FloorTexture = Texture2D::Create(4, 4);
      snow->SnowTexture = Texture2D::Create(2, 2);
    });
  }
  // Reads the map's own wall material, not the reference it is copied from.
  float Top(int i) {
    return snow->DefaultSnowComponentMaterial[static_cast<std::size_t>(i)]->GetFloat(
        "_TopSnowIntensity");
  }

  GameManager* game = nullptr;
  LevelDifficultyManager* difficulty = nullptr;
  Weather* weather = nullptr;
  SnowMaterialSetter* snow = nullptr;
};

}  // namespace

TEST_F(WeatherFixture, AJustUnlockedRainOverridesTheChosenSnowOnce) {
  Build();
  // Both flags are up at once, which is the conflict the call has to settle in favour of rain.
  Weather::IsSnowMode = true;
  Weather::IsfirstRain = true;
  weather->SetRainOrSnowMode();
  EXPECT_TRUE(Weather::IsRainMode);
  EXPECT_FALSE(Weather::IsSnowMode);
  // The call that honours the flag also clears it, which is what limits the override to one time.
  EXPECT_FALSE(Weather::IsfirstRain);
  EXPECT_TRUE(weather->RainModeObjects->activeSelf());
  EXPECT_FALSE(weather->SnowModeObjects->activeSelf());
}

// WeatherEventName is static and works from its arguments alone, so no scene is built. An empty
// result means there is no event, as for snow on the sci-fi map or for a match without weather.
// The names are compared exactly, including the capital in the rain names and the small letter in
// the snow names.
TEST_F(WeatherFixture, TeamMatchEventsByMapAndWeather) {
  struct Case {
    std::string_view map;
    bool rain, snow;
    std::string event;
  } cases[] = {
      {Constants::DirtMap, true, false, "Dirt_rain_Played"},
      {Constants::DirtMap, false, true, "Dirt_snow_played"},
      {Constants::IndustrialMap, true, false, "Industry_rain_Played"},
      {Constants::IndustrialMap, false, true, "Industry_snow_played"},
      {Constants::WinterMap, true, false, "Winter_rain_Played"},
      {Constants::WinterMap, false, true, "Winter_snow_played"},
      {Constants::SciFiMap, false, true, ""},
      {Constants::DirtMap, false, false, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Weather::WeatherEventName(c.map, c.rain, c.snow), c.event) << c.map;
}

// The scene starts each row with fog on at 0.01 and the level asks for 0.035, so the density tells
// which one won. Campaign rain takes 0.035, and at night the fog is switched off although the
// density is still written. A sunny campaign level loses the fog and keeps 0.01, and a team match
// in rain keeps the scene's own fog and density.
TEST_F(WeatherFixture, FogAndSkyByModeAndTimeOfDay) {
  struct Case {
    bool rain, night;
    std::string_view mode;
    bool fog;
    float density;
    bool sunnySky;
  } cases[] = {
      {true, false, Constants::GameModeCampaign, true, 0.035f, false},
      {true, true, Constants::GameModeCampaign, false, 0.035f, false},
      {false, false, Constants::GameModeCampaign, false, 0.01f, true},
      {true, false, Constants::GameMode4vs4, true, 0.01f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.rain ? " rain" : " sunny") + (c.night ? " night" : ""));
    // Each row gets a fresh fixture. The framework's own TearDown then pairs with the SetUp of the
    // last row.
    TearDown();
    SetUp();
    GameModeManager::GameMode = std::string(c.mode);
    auto level = std::make_unique<LevelDetailsForCampaign>();
    level->IsNightMode = c.night;
    Build();
    // The static holds a plain pointer to a level owned by this pass of the loop.
    LevelDesigner::CurrentLevelDetails = level.get();
    difficulty->Visibility = 0.035f;
    RenderSettings::fog = true;
    RenderSettings::fogDensity = 0.01f;
    Weather::IsRainMode = c.rain;
    weather->SetRainOrSnowMode();
    EXPECT_EQ(RenderSettings::fog, c.fog);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, c.density);
    EXPECT_EQ(RenderSettings::skybox == weather->SunnyDaySkyMaterial, c.sunnySky);
    // Cleared before the level is destroyed at the end of the pass, or the static would be left
    // dangling.
    LevelDesigner::CurrentLevelDetails = nullptr;
  }
}

TEST_F(WeatherFixture, SnowLooksOnEveryMapButWinter) {
  Build();
  MapPartsManager::CurrentMap = std::string(Constants::DirtMap);
  Weather::IsSnowMode = true;
  weather->SetRainOrSnowMode();
  // Each wall takes the value of the reference at its own index.
  EXPECT_FLOAT_EQ(Top(0), 0.7f);
  EXPECT_FLOAT_EQ(Top(1), 0.8f);
  EXPECT_EQ(snow->FloorMaterial->mainTexture(), snow->SnowTexture);
  EXPECT_FLOAT_EQ(snow->FloorMaterial->GetFloat("_TopSnowNoiseIntensity"), 0.f);

  // Turning the snow off must undo it: the walls go back to zero and the floor to its own texture.
  Weather::IsSnowMode = false;
  weather->SetRainOrSnowMode();
  EXPECT_FLOAT_EQ(Top(0), 0.f);
  EXPECT_FLOAT_EQ(snow->DefaultSnowComponentMaterial[1]->GetFloat("_SideSnowIntensity"), 0.f);
  EXPECT_EQ(snow->FloorMaterial->mainTexture(), snow->FloorTexture);

  MapPartsManager::CurrentMap = std::string(Constants::WinterMap);
  // 0.33 is neither the snowy 0.7 nor the sunny 0, so a write in either direction would show on
  // the winter map.
  snow->DefaultSnowComponentMaterial[0]->SetFloat("_TopSnowIntensity", 0.33f);
  Weather::IsSnowMode = true;
  weather->SetRainOrSnowMode();
  EXPECT_FLOAT_EQ(Top(0), 0.33f);
  Weather::IsSnowMode = false;
  weather->SetRainOrSnowMode();
  EXPECT_FLOAT_EQ(Top(0), 0.33f);

  // A reference list one short: the pairs that exist are set, the rest left alone.
  MapPartsManager::CurrentMap = std::string(Constants::IndustrialMap);
  // One reference is left for two walls. The second wall is preset to 0.5, which matches neither
  // its former reference nor zero, to prove that it isn't touched.
  snow->SnowMaterialReference.pop_back();
  snow->DefaultSnowComponentMaterial[1]->SetFloat("_TopSnowIntensity", 0.5f);
  snow->SetSnowyDay();
  EXPECT_FLOAT_EQ(Top(0), 0.7f);
  EXPECT_FLOAT_EQ(Top(1), 0.5f);
}

// The three renderers share one material and differ in their layers, 8 for the soldier and 21 for
// the gun, so a change of either layer number in the game has to be repeated here.
TEST_F(WeatherFixture, TheSnowCoveringSkipsSoldiersAndTheUsersGun) {
  Build();
  auto own = Material::Create("Own");
  MeshRenderer* wall = GameObject::Create("Wall")->AddComponent<MeshRenderer>();
  MeshRenderer* soldier = GameObject::Create("Soldier")->AddComponent<MeshRenderer>();
  MeshRenderer* gun = GameObject::Create("Gun")->AddComponent<MeshRenderer>();
  soldier->gameObject()->SetLayer(8);
  gun->gameObject()->SetLayer(21);
  for (MeshRenderer* r : {wall, soldier, gun}) r->SetSharedMaterial(own);
  GameObject* effect = GameObject::Create("SnowEffect");
  // Kept inactive until its fields are filled, because the covering is done on activation: the
  // materials are checked right after SetActive(true), before a frame runs.
  effect->SetActive(false);
  auto* covering = effect->AddComponent<CreateSnowScript>();
  covering->ReferenceMaterial = Material::Create("SnowCover");
  covering->Snow = GameObject::Create("Snowfall");
  covering->Snow->transform()->SetPosition({0.f, 30.f, 0.f});
  effect->SetActive(true);
  EXPECT_EQ(wall->sharedMaterial(), covering->ReferenceMaterial);
  EXPECT_EQ(soldier->sharedMaterial(), own);
  EXPECT_EQ(gun->sharedMaterial(), own);
  game->Player->transform()->SetPosition({5.f, 1.f, -3.f});
  RunFrames(1);
  // The snowfall takes x and z from the player and keeps its own height: a player at (5, 1, -3)
  // puts it at (5, 30, -3).
  EXPECT_EQ(covering->Snow->transform()->position(), glm::vec3(5.f, 30.f, -3.f));
}

TEST_F(WeatherFixture, TheFallingWeatherFollowsTheBodyFourMetresUpByYawOnly) {
  Build();
  GameObject* emitter = GameObject::Create("RainEmitter");
  emitter->AddComponent<RainAndSnowFollowPlayer>();
  Transform* body = game->Player->transform()->GetChild(0);
  body->SetPosition({3.f, 1.f, 2.f});
  // Pitch and roll are given values too, so that copying the whole rotation instead of the yaw
  // would fail.
  body->SetRotation(Quaternion::Euler(20.f, 70.f, 10.f));
  RunFrames(2);
  // The height is the body's 1 plus 4, hence 5.
  EXPECT_NEAR(glm::distance(emitter->transform()->position(), glm::vec3(3.f, 5.f, 2.f)), 0.f,
              1e-4f);
  glm::vec3 e = emitter->transform()->eulerAngles();
  EXPECT_NEAR(e.y, body->eulerAngles().y, 1e-3f);
  // Angles may come back just below 360, so they are wrapped around zero first: 359.9995 + 180
  // leaves 179.9995 after the modulo, which gives -0.0005.
  EXPECT_NEAR(std::fmod(e.x + 180.f, 360.f) - 180.f, 0.f, 1e-3f);
  EXPECT_NEAR(std::fmod(e.z + 180.f, 360.f) - 180.f, 0.f, 1e-3f);
  // Only shown in rain or snow.
  GameObject* puddle = GameObject::Create("Puddle");
  // Neither weather flag was set in this test, so one frame is enough for the object to hide
  // itself.
  puddle->AddComponent<SetFalseForRainAndSnow>();
  RunFrames(1);
  EXPECT_FALSE(puddle->activeSelf());
}

TEST_F(WeatherFixture, ThunderComesOnlyOnceTheMatchHasStarted) {
  Build();
  Random::InitState(3);
  // This camera is never handed to the rain effect, which has to find it in the scene.
  GameObject* eye = GameObject::Create("MainCamera");
  eye->SetTag("MainCamera");
  eye->AddComponent<Camera>();
  auto controller = std::make_shared<AnimatorController>();
  // The state names have to match those that flashing() compares.
  controller->AddState("Idle", 1.f, true);
  controller->AddState("ThunderInCamera", 1.f);
  controller->AddState("ThunderInCamera2", 1.f);
  auto* cameraAnimator = eye->AddComponent<Animator>();
  cameraAnimator->SetController(controller);
  GameObject* rain = GameObject::Create("RainEffect");
  // Inactive until the audio source is assigned, so the effect doesn't start without its sound.
  rain->SetActive(false);
  auto* thunder = rain->AddComponent<CreateRainRippleAndFlow>();
  auto* audio = rain->AddComponent<AudioSource>();
  audio->clip = AudioClip::Create("thunder", 3.f);
  thunder->ThunderAudio = audio;
  rain->SetActive(true);
  AudioLog::Clear();
  // Either of the two thunder states counts, since the test doesn't fix which one is picked.
  auto flashing = [&] {
    AnimatorStateInfo s = cameraAnimator->GetCurrentAnimatorStateInfo(0);
    return s.IsName("ThunderInCamera") || s.IsName("ThunderInCamera2");
  };
  // Longer than the ten seconds the first flash may take, so the silence is due to the match not
  // having started and not to a long random wait.
  RunSeconds(15.f);
  EXPECT_FALSE(flashing());
  EXPECT_EQ(AudioLog::CountOf("thunder"), 0);
  game->GamePlayStarted = true;
  float start = Time::time;
  // The first flash is due 5 to 10 seconds after the start; the limits leave a little room for
  // frame steps.
  ASSERT_TRUE(RunUntil(flashing, 11.f));
  float first = Time::time - start;
  EXPECT_GE(first, 5.f);
  EXPECT_LE(first, 10.1f);
  // Light comes before sound: nothing is heard at the flash, and the clip follows 0.8 seconds
  // later.
  EXPECT_EQ(AudioLog::CountOf("thunder"), 0);
  ASSERT_TRUE(RunUntil([] { return AudioLog::CountOf("thunder") == 1; }, 1.f));
  EXPECT_NEAR(Time::time - start - first, 0.8f, 0.03f);
  // Put back to idle by hand, or flashing() could still hold from the first flash and end the next
  // wait at once.
  cameraAnimator->Play("Idle");
  float second = Time::time;
  ASSERT_TRUE(RunUntil(flashing, 46.f));
  // The second wait is timed from the sound, so 0.8 is added to get the gap between flashes: 30
  // seconds measured here means 30.8. The gap must lie between 20 and 45 seconds.
  EXPECT_GE(Time::time - second + 0.8f, 20.f);
  EXPECT_LE(Time::time - second + 0.8f, 45.1f);
}
