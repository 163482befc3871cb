#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

// The user's first-person controller; so far only the fields the health and death code set.
class FPSController : public engine::Component {
 public:
  static engine::Ref<FPSController> Instance;
  static FPSController* GetInstance();

  // 1 at full pace; lower slows the walk.
  float PlayersHealthCondition = 1.f;
  glm::vec3 DefaultVelocity{0.f};
  engine::Ref<engine::Animator> CameraShakeWalkingAnimator;
};
