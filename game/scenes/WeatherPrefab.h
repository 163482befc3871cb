#pragma once

#include <string_view>

#include "engine/core/Prefab.h"
#include "scenes/PresentationData.h"

// The weather of a match scene as root "Weather" (RainAndSnowModeManagerGameStarter) with the
// children "Rain" > "RainFall" (follower), "RainAmbience", "Thunder" (CreateRainRippleAndFlow
// with its clip), "Lightning" (Lightning, LightningValueController on the rain's material); "Snow"
// > "SnowFall" (follower), "SnowAmbience", "SnowCover" (CreateSnowScript); and "SnowLook"
// (SnowMaterialSetter with the map's snowable materials). "Rain" and "Snow" are built hidden; the
// match start switches on the one the weather needs.
class WeatherPrefab {
 public:
  static engine::Prefab Make(const PresentationData& data);
  // "Doors" (RainAndSnowDoorsCloser) of a rain-or-snow scene, marked with its map; the maps have
  // no doors of their own, so its lists are empty.
  static engine::Prefab Doors(std::string_view map);
};
