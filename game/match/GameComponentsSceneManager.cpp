/*
 * Turns the chosen map part, weather and night flag into one scene name and loads that scene
 * asynchronously. A team match does this at once in Start; in other modes Start only opens the
 * panel and starts the bar, and the load waits for StartCampaignModeGame. Both routes end in
 * LoadMap, which stores the operation and raises _loadStarted. LoadingBar runs beside them as a
 * coroutine and holds back until that flag is up.
 */
#include "match/GameComponentsSceneManager.h"

#include <string>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/ui/Slider.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/MapPartsManager.h"
#include "match/RainAndSnowModeManagerGameStarter.h"
#include "match/ResolutionSetter.h"

namespace {
// Saves the part under the MapPart preference, apart from the static MapPartsManager::_mapPart
// that the running match uses.
void StoreMapPart(int part) {
  engine::Prefs::SetInt(Constants::MapPart, part);
}
}  // namespace

// Parts 1 and 2 share the industrial scenes, and part 5 has one scene whatever the weather. For
// example, part 3 gives DirtMapScene when wet and DirtMapSceneSunnyMode when dry. An empty result
// is the caller's sign to load nothing.
std::string_view GameComponentsSceneManager::TeamMatchScene(int mapPart, bool rainOrSnow) {
  switch (mapPart) {
    case 1:
    case 2:
      return rainOrSnow ? Constants::IndustrialMapScene : Constants::IndustrialMapSunnyScene;
    case 3:
      return rainOrSnow ? Constants::DirtMapScene : Constants::DirtMapSceneSunnyMode;
    case 4:
      return rainOrSnow ? Constants::WinterMapScene : Constants::WinterMapSceneSunnyMode;
    case 5:
      return Constants::SciFiMapScene;
    default:
      return {};
  }
}

void GameComponentsSceneManager::Start() {
  if (LoadingPanel) LoadingPanel->SetActive(true);
  StartCoroutine(LoadingBar());
  // Outside a team match the bar coroutine is already waiting, but the scene is not chosen here.
  if (GameModeManager::GameMode != Constants::GameMode4vs4) return;

  const int part = MapPartsManager::_mapPart;
  const bool wet = RainAndSnowModeManagerGameStarter::IsRainMode ||
                   RainAndSnowModeManagerGameStarter::IsSnowMode;
  std::string_view scene = TeamMatchScene(part, wet);
  if (scene.empty()) {
    engine::Log::Warning("GameComponentsSceneManager: map part " + std::to_string(part) +
                         " has no map scene; nothing is loaded");
  } else {
    if (part == 1 || part == 2) StoreMapPart(part);
    LoadMap(scene);
  }
  // The early return above means this object is dropped only in a team match.
  if (LevelDesignerObject) engine::Destroy(LevelDesignerObject.get());
  if (auto* resolution = ResolutionSetter::GetInstance()) resolution->GamePlayStarted();
}

void GameComponentsSceneManager::StartCampaignModeGame() {
  GameModeManager::GameMode = Constants::GameModeCampaign;
  LevelDetailsForCampaign* level = LevelDesigner::CurrentLevelDetails.get();
  using Weather = LevelDetailsForCampaign::Weather;
  using Map = LevelDetailsForCampaign::Map;
  // Without level details the weather falls back to sunny and the map to -1, which lands in the
  // default case below.
  const Weather weather = level ? level->WeatherForThisLevel : Weather::Sunny;
  RainAndSnowModeManagerGameStarter::IsRainMode = weather == Weather::Rainy;
  RainAndSnowModeManagerGameStarter::IsSnowMode = weather == Weather::Snow;

  // These three names stay empty for the sci-fi map and for an unknown one. That is how the block
  // after the switch knows there is no variant to choose, and why it can use level without a null
  // test.
  std::string_view sunny, wet, night;
  const int map = level ? static_cast<int>(level->MapForThisLevel) : -1;
  switch (map) {
    case static_cast<int>(Map::Industrial):
      MapPartsManager::CurrentMap = Constants::IndustrialMap;
      MapPartsManager::_mapPart =
          level->MapPartForIndustryMap == LevelDetailsForCampaign::IndustrialMapPart::one ? 1 : 2;
      sunny = Constants::IndustrialMapSunnyScene;
      wet = Constants::IndustrialMapScene;
      night = Constants::IndustrialMapSceneNightMode;
      break;
    case static_cast<int>(Map::Dirt):
      MapPartsManager::CurrentMap = Constants::DirtMap;
      MapPartsManager::_mapPart = 3;
      sunny = Constants::DirtMapSceneSunnyMode;
      wet = Constants::DirtMapScene;
      night = Constants::DirtMapSceneNightMode;
      break;
    case static_cast<int>(Map::Winter):
      MapPartsManager::CurrentMap = Constants::WinterMap;
      MapPartsManager::_mapPart = 4;
      sunny = Constants::WinterMapSceneSunnyMode;
      wet = Constants::WinterMapScene;
      night = Constants::WinterMapSceneNightMode;
      break;
    case static_cast<int>(Map::SciFi):
      MapPartsManager::CurrentMap = Constants::SciFiMap;
      MapPartsManager::_mapPart = 5;
      // The sci-fi map has no weather or night variants, so it stores its part and loads here, not
      // in the shared block.
      StoreMapPart(5);
      LoadMap(Constants::SciFiMapScene);
      break;
    default:
      engine::Log::Warning("GameComponentsSceneManager: map " + std::to_string(map) +
                           " has no map scene; nothing is loaded");
      break;
  }
  if (!sunny.empty()) {
    StoreMapPart(MapPartsManager::_mapPart);
    // Night is tested first: a rainy night level loads the night scene, while IsRainMode stays set
    // from above.
    if (level->IsNightMode)
      LoadMap(night);
    else if (weather == Weather::Rainy || weather == Weather::Snow)
      LoadMap(wet);
    else
      LoadMap(sunny);
  }
  if (auto* resolution = ResolutionSetter::GetInstance()) resolution->GamePlayStarted();
}

// The operation is stored before the flag goes up, so LoadingBar does not read the progress of a
// load that has not begun.
void GameComponentsSceneManager::LoadMap(std::string_view scene) {
  LoadSceneOperation = engine::SceneManager::LoadSceneAsync(scene);
  _loadStarted = true;
}

engine::Coroutine GameComponentsSceneManager::LoadingBar() {
  while (!_loadStarted) co_await engine::NextFrame{};
  // i climbs by at most one a frame, and the slider shows the smaller of i and the real progress.
  // With progress at 50 the slider counts up to 50, i becomes 51, and both then wait for the load
  // to move on. Even an instant load therefore takes 100 frames to fill the bar.
  int i = 0;
  while (i < 100) {
    const float progress = LoadSceneOperation.progress() * 100.f;
    if (LoadingSlider) {
      if (progress < static_cast<float>(i)) {
        LoadingSlider->SetValue(progress);
      } else {
        LoadingSlider->SetValue(static_cast<float>(i));
        ++i;
      }
    } else if (progress >= static_cast<float>(i)) {
      // Without a slider the count keeps the same pace, so the coroutine ends by the same rule.
      ++i;
    }
    co_await engine::NextFrame{};
  }
}
