#include "match/RainAndSnowModeManagerGameStarter.h"

#include "engine/core/ProcessStatics.h"

bool RainAndSnowModeManagerGameStarter::IsRainMode = false;
bool RainAndSnowModeManagerGameStarter::IsSnowMode = false;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  RainAndSnowModeManagerGameStarter::IsRainMode = false;
  RainAndSnowModeManagerGameStarter::IsSnowMode = false;
});
}  // namespace
