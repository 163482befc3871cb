#include "scenes/BuildList.h"

#include <string>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "scenes/GameComponentsScene.h"
#include "scenes/MapScene.h"

namespace {
using Look = MapScene::Look;

engine::SceneBuilder MapBuilder(std::string_view map, Look look) {
  return
      [map = std::string(map), look](engine::Scene& scene) { MapScene::Build(scene, map, look); };
}

// A screen whose builder has not been written yet: its name holds its index.
void EmptyScene(engine::Scene&) {}
}  // namespace

void BuildList::Register() {
  using engine::SceneManager;
  SceneManager::ClearBuildList();
  // The screens, in build order. Each builder replaces its EmptyScene here when its screen
  // lands.
  SceneManager::RegisterScene(std::string(SplashScene), EmptyScene);
  SceneManager::RegisterScene(std::string(Constants::MainMenuScene), EmptyScene);
  SceneManager::RegisterScene(std::string(Constants::GameStarterScene), EmptyScene);
  SceneManager::RegisterScene(std::string(Constants::GameComponentsScene),
                              GameComponentsScene::Build);
  SceneManager::RegisterScene(std::string(Constants::SkinUnlockScene), EmptyScene);

  // The map scenes: one layout per map, each scene adding its weather or time of day.
  struct MapSceneEntry {
    std::string_view scene, map;
    Look look;
  };
  const MapSceneEntry maps[] = {
      {Constants::IndustrialMapSunnyScene, Constants::IndustrialMap, Look::Sunny},
      {Constants::IndustrialMapScene, Constants::IndustrialMap, Look::RainOrSnow},
      {Constants::IndustrialMapSceneNightMode, Constants::IndustrialMap, Look::Night},
      {Constants::DirtMapSceneSunnyMode, Constants::DirtMap, Look::Sunny},
      {Constants::DirtMapScene, Constants::DirtMap, Look::RainOrSnow},
      {Constants::DirtMapSceneNightMode, Constants::DirtMap, Look::Night},
      {Constants::WinterMapSceneSunnyMode, Constants::WinterMap, Look::Sunny},
      {Constants::WinterMapScene, Constants::WinterMap, Look::RainOrSnow},
      {Constants::WinterMapSceneNightMode, Constants::WinterMap, Look::Night},
      {Constants::SciFiMapScene, Constants::SciFiMap, Look::Sunny},
  };
  for (const MapSceneEntry& e : maps)
    SceneManager::RegisterScene(std::string(e.scene), MapBuilder(e.map, e.look));
}
