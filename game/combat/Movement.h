#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

// Moves its object at a constant velocity.
class Movement : public engine::Component {
 public:
  glm::vec3 movementVector{0.f};

  void Update() override;
};
