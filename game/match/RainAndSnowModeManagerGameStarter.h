#pragma once

#include "engine/core/Component.h"

// The weather of the match being started.
class RainAndSnowModeManagerGameStarter : public engine::Component {
 public:
  static bool IsRainMode;
  static bool IsSnowMode;

  // Sets the coming match's rain or snow falling.
  static void SetRainOrSnowMode() {}
  // Switches the weather's sound sources on or off.
  void EnableAudios(bool /*enable*/) {}
};
