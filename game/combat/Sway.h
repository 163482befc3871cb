#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Ostrel {

// The kit's weapon sway; only its start-up bookkeeping remains.
class Sway : public engine::Component {
 public:
  float smooth = 2.f;
  float xSwayAmount = 0.1f;
  float ySwayAmount = 0.1f;
  float maxXAmount = 0.35f;
  float maxYAmount = 0.2f;
  float startX = 0.f, startY = 0.f;
  glm::vec3 def{0.f};

  void Start() override;
};

}  // namespace Ostrel
