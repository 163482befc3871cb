/*
 * Keeps its object active only if the rain or the snow flag is set at Start.
 */
#include "match/SetFalseForRainAndSnow.h"

#include "engine/core/GameObject.h"
#include "match/RainAndSnowModeManagerGameStarter.h"

void SetFalseForRainAndSnow::Start() {
  gameObject()->SetActive(RainAndSnowModeManagerGameStarter::IsRainMode ||
                          RainAndSnowModeManagerGameStarter::IsSnowMode);
}
