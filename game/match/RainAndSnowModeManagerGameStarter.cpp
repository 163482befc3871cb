#include "match/RainAndSnowModeManagerGameStarter.h"

#include "core/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/RenderSettings.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "match/LevelDifficultyManager.h"
#include "match/MapPartsManager.h"
#include "match/SnowMaterialSetter.h"
#include "services/FireBaseEventsManagerTorvik.h"

bool RainAndSnowModeManagerGameStarter::IsRainMode = false;
bool RainAndSnowModeManagerGameStarter::IsSnowMode = false;
bool RainAndSnowModeManagerGameStarter::IsfirstRain = false;
bool RainAndSnowModeManagerGameStarter::IsFirstSnow = false;
engine::Ref<RainAndSnowModeManagerGameStarter> RainAndSnowModeManagerGameStarter::Instance;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  RainAndSnowModeManagerGameStarter::IsRainMode = false;
  RainAndSnowModeManagerGameStarter::IsSnowMode = false;
  RainAndSnowModeManagerGameStarter::IsfirstRain = false;
  RainAndSnowModeManagerGameStarter::IsFirstSnow = false;
  RainAndSnowModeManagerGameStarter::Instance = nullptr;
});
}  // namespace

RainAndSnowModeManagerGameStarter* RainAndSnowModeManagerGameStarter::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<RainAndSnowModeManagerGameStarter>();
  return Instance.get();
}

std::string RainAndSnowModeManagerGameStarter::WeatherEventName(std::string_view map, bool rain,
                                                                bool snow) {
  if (!rain && !snow) return {};
  const char* place = nullptr;
  if (map == Constants::DirtMap)
    place = "Dirt";
  else if (map == Constants::IndustrialMap)
    place = "Industry";
  else if (map == Constants::WinterMap)
    place = "Winter";
  if (!place) return {};
  return std::string(place) + (rain ? "_rain_Played" : "_snow_played");
}

void RainAndSnowModeManagerGameStarter::SetRainOrSnowMode() {
  if (IsfirstRain) {
    IsRainMode = true;
    IsSnowMode = false;
    IsfirstRain = false;
  } else if (IsFirstSnow) {
    IsSnowMode = true;
    IsRainMode = false;
    IsFirstSnow = false;
  }
  if (RainModeObjects) RainModeObjects->SetActive(IsRainMode);
  if (SnowModeObjects) SnowModeObjects->SetActive(IsSnowMode);
  if (IsRainMode || IsSnowMode) {
    if (GameModeManager::GameMode == Constants::GameModeCampaign) {
      if (auto* level = LevelDifficultyManager::GetInstance())
        engine::RenderSettings::fogDensity = level->Visibility;
      if (LevelDesigner::CurrentLevelDetails && LevelDesigner::CurrentLevelDetails->IsNightMode)
        engine::RenderSettings::fog = false;
    } else if (GameModeManager::GameMode == Constants::GameMode4vs4) {
      std::string event = WeatherEventName(MapPartsManager::CurrentMap, IsRainMode, IsSnowMode);
      if (!event.empty()) FireBaseEventsManagerTorvik::LogCustomEvent(event);
    }
  } else {
    engine::RenderSettings::skybox = SunnyDaySkyMaterial;
    engine::RenderSettings::fog = false;
  }
  // The winter map keeps its own look.
  if (MapPartsManager::CurrentMap != Constants::WinterMap)
    if (auto* snow = SnowMaterialSetter::GetInstance()) {
      if (IsSnowMode)
        snow->SetSnowyDay();
      else
        snow->SetSunnyDay();
    }
}

void RainAndSnowModeManagerGameStarter::EnableAudios(bool toenable) {
  for (auto& source : AllAudioSources)
    if (source) source->SetEnabled(toenable);
}
