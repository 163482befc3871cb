#pragma once

#include "engine/core/Component.h"

// The weather of the match being started.
class RainAndSnowModeManagerGameStarter : public engine::Component {
 public:
  static bool IsRainMode;
  static bool IsSnowMode;
};
