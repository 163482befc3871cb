#pragma once

#include "engine/core/Component.h"

// The weather of the match being started.
class RainAndSnowModeManagerGameStarter : public engine::Component {
 public:
  static bool IsRainMode;
  static bool IsSnowMode;
  // The weather was just unlocked: the pre-match screen greets it once.
  static bool IsfirstRain;
  static bool IsFirstSnow;

  // Switches the weather's sound sources on or off.
  void EnableAudios(bool /*enable*/) {}
};
