/*
 * Builds a match's weather and the marker for its doors as prefabs. Make puts the manager on the
 * root, then assembles a rain branch and a snow branch and switches each off once it is complete.
 * The manager receives both branch roots and both ambience sources, which gives it a handle on
 * each kind of weather. The snow look is a third child outside the branches and is not switched
 * off.
 */
#include "scenes/WeatherPrefab.h"

#include <string>

#include "core/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/Texture2D.h"
#include "match/CreateRainRippleAndFlow.h"
#include "match/CreateSnowScript.h"
#include "match/Lightning.h"
#include "match/LightningValueController.h"
#include "match/RainAndSnowDoorsCloser.h"
#include "match/RainAndSnowFollowPlayer.h"
#include "match/RainAndSnowModeManagerGameStarter.h"
#include "match/SnowMaterialSetter.h"

namespace {

// Rain and snow share this setup, so a change to the rate of 400 particles a second affects both.
engine::GameObject* Fall(engine::Transform* parent, const char* name) {
  engine::GameObject* g = engine::GameObject::Create(name, parent);
  g->AddComponent<engine::ParticleSystem>()->emission.rateOverTime = 400.f;
  g->AddComponent<RainAndSnowFollowPlayer>();
  return g;
}

// Looping and playing on awake mean that nobody has to call Play for the background sound. The
// clip is taken by value and moved into the source, so the caller's handle is untouched.
engine::AudioSource* Ambience(engine::Transform* parent, const char* name,
                              std::shared_ptr<engine::AudioClip> clip) {
  auto* source = engine::GameObject::Create(name, parent)->AddComponent<engine::AudioSource>();
  source->clip = std::move(clip);
  source->loop = true;
  source->playOnAwake = true;
  return source;
}

}  // namespace

engine::Prefab WeatherPrefab::Make(const PresentationData& data) {
  // The data is copied into the builder, so the prefab does not depend on the caller's object
  // staying alive.
  return engine::Prefab{
      "Weather", [data](engine::GameObject& root) {
        engine::Transform* at = root.transform();
        auto* weather = root.AddComponent<RainAndSnowModeManagerGameStarter>();
        weather->SunnyDaySkyMaterial = engine::Material::Create(data.SunnySky);

        engine::GameObject* rain = engine::GameObject::Create("Rain", at);
        Fall(rain->transform(), "RainFall");
        weather->AllAudioSources.emplace_back(
            Ambience(rain->transform(), "RainAmbience", data.RainAmbienceClip));
        engine::GameObject* thunderObject =
            engine::GameObject::Create("Thunder", rain->transform());
        auto* thunder = thunderObject->AddComponent<CreateRainRippleAndFlow>();
        thunder->ThunderAudio = thunderObject->AddComponent<engine::AudioSource>();
        thunder->ThunderAudio->clip = data.ThunderClip;
        // Unlike the ambience, thunder must not sound by itself; the clip waits until something
        // plays it.
        thunder->ThunderAudio->playOnAwake = false;
        // The falling rain's look, lit by the lightning.
        engine::GameObject* lightning = engine::GameObject::Create("Lightning", rain->transform());
        lightning->AddComponent<Lightning>();
        auto* lit = lightning->AddComponent<LightningValueController>();
        lit->RainMaterial = engine::Material::Create("RainFall");
        lit->RainMaterial->name = "RainFall";
        rain->SetActive(false);
        weather->RainModeObjects = rain;

        engine::GameObject* snow = engine::GameObject::Create("Snow", at);
        engine::GameObject* snowFall = Fall(snow->transform(), "SnowFall");
        weather->AllAudioSources.emplace_back(
            Ambience(snow->transform(), "SnowAmbience", data.SnowAmbienceClip));
        auto* cover = engine::GameObject::Create("SnowCover", snow->transform())
                          ->AddComponent<CreateSnowScript>();
        cover->ReferenceMaterial = engine::Material::Create("SnowCovered");
        // The cover refers to the falling snow of its own branch, so both go on and off with
        // "Snow".
        cover->Snow = snowFall;
        snow->SetActive(false);
        weather->SnowModeObjects = snow;

        // Placed under the root so that it stays active even while the snow branch is off.
        auto* look = engine::GameObject::Create("SnowLook", at)->AddComponent<SnowMaterialSetter>();
        // Fills two lists in step, so index i in one belongs to index i in the other. A count of 2
        // gives Snowable0 with Snowy0 and Snowable1 with Snowy1; a count of 0 leaves both empty.
        for (int i = 0; i < data.SnowMaterialsPerMap; ++i) {
          look->DefaultSnowComponentMaterial.push_back(
              engine::Material::Create("Snowable" + std::to_string(i)));
          auto snowy = engine::Material::Create("Snowy" + std::to_string(i));
          snowy->SetFloat(SnowMaterialSetter::_topSnowIntensity, 0.8f);
          snowy->SetFloat(SnowMaterialSetter::_topSnowNoiseIntensity, 0.5f);
          snowy->SetFloat(SnowMaterialSetter::_sideSnowIntensity, 0.3f);
          look->SnowMaterialReference.push_back(snowy);
        }
        look->FloorMaterial = engine::Material::Create("Floor");
        look->FloorTexture = engine::Texture2D::Create(2, 2);
        look->SnowTexture = engine::Texture2D::Create(2, 2);
      }};
}

// Names other than the dirt and winter maps count as industrial, unknown ones included. The type
// is worked out at once and only the enum is captured, because the text behind the string_view may
// be gone when the prefab is built.
engine::Prefab WeatherPrefab::Doors(std::string_view map) {
  using Map = RainAndSnowDoorsCloser::ThisMap;
  const Map type = map == Constants::DirtMap     ? Map::Dirt
                   : map == Constants::WinterMap ? Map::Winter
                                                 : Map::Industrial;
  return engine::Prefab{"Doors", [type](engine::GameObject& root) {
                          root.AddComponent<RainAndSnowDoorsCloser>()->ThisMapType = type;
                        }};
}
