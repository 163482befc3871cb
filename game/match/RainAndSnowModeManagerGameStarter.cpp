/*
 * Keeps the weather flags as statics, so they can be read without an instance and last across
 * scene changes.
 */
#include "match/RainAndSnowModeManagerGameStarter.h"

#include "engine/core/ProcessStatics.h"

bool RainAndSnowModeManagerGameStarter::IsRainMode = false;
bool RainAndSnowModeManagerGameStarter::IsSnowMode = false;
bool RainAndSnowModeManagerGameStarter::IsfirstRain = false;
bool RainAndSnowModeManagerGameStarter::IsFirstSnow = false;

namespace {
// Repeats the initial values above; a new flag needs a line in both places.
const bool registered = engine::ProcessStatics::Register([] {
  RainAndSnowModeManagerGameStarter::IsRainMode = false;
  RainAndSnowModeManagerGameStarter::IsSnowMode = false;
  RainAndSnowModeManagerGameStarter::IsfirstRain = false;
  RainAndSnowModeManagerGameStarter::IsFirstSnow = false;
});
}  // namespace
