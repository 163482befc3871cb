#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The bots' shooting timing.
class BotsShootController : public engine::Component {
 public:
  static float ShootDelayTimeMin;
  static float ShootDelayTimeMax;
};
