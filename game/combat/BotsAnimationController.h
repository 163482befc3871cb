#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// A bot's body animation.
class BotsAnimationController : public engine::Component {
 public:
  void StopFighting() {}
};
