#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Blood where a bullet lands on a soldier.
class BloodSplatMaker : public engine::Component {
 public:
  void EmitBloodRb(glm::vec3 /*point*/, glm::vec3 /*direction*/) {}
};
