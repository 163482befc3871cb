#pragma once

#include "engine/core/Component.h"

namespace Ostrel {

// The kit's lean; kept with its defaults so scenes holding it load.
class Lean : public engine::Component {
 public:
  float leanRotationSpeed = 80.f;
  float leanPositionSpeed = 3.f;
  float maxAngle = 30.f;
  float leanPositionShift = 0.1f;
  float checkCollisionDistance = 0.1f;
  float velocity = 0.f;
};

}  // namespace Ostrel
