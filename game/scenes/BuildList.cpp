/*
 * Fills the engine's build list with the screens and then the maps. A scene's index is simply its
 * turn in this sequence, so the order of the calls and of the table rows is part of the result.
 */
#include "scenes/BuildList.h"

#include <string>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "scenes/GameComponentsScene.h"
#include "scenes/GameStarterScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MapScene.h"
#include "scenes/SkinUnlockScene.h"
#include "scenes/SplashScene.h"

namespace {
using Look = MapScene::Look;

// Copies the name into a string owned by the lambda, because the builder is kept after this call
// and a view would depend on the caller's storage.
engine::SceneBuilder MapBuilder(std::string_view map, Look look) {
  return
      [map = std::string(map), look](engine::Scene& scene) { MapScene::Build(scene, map, look); };
}

}  // namespace

// Clears first, so calling it again rebuilds the same list and does not add a second set behind
// the first.
void BuildList::Register() {
  using engine::SceneManager;
  SceneManager::ClearBuildList();
  // The screens, in build order.
  SceneManager::RegisterScene(std::string(SplashScene), ::SplashScene::Build);
  SceneManager::RegisterScene(std::string(Constants::MainMenuScene), MainMenuScene::Build);
  SceneManager::RegisterScene(std::string(Constants::GameStarterScene), GameStarterScene::Build);
  SceneManager::RegisterScene(std::string(Constants::GameComponentsScene),
                              GameComponentsScene::Build);
  SceneManager::RegisterScene(std::string(Constants::SkinUnlockScene),
                              scenes::SkinUnlockScene::Build);

  // The map scenes: one layout per map, each scene adding its weather or time of day.
  struct MapSceneEntry {
    std::string_view scene, map;
    Look look;
  };
  // Row n gets index 5 + n: DirtMapScene is row 4, so index 9, and the last row gets 14. Adding or
  // removing a row changes kSceneCount in the header.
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
