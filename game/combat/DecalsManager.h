#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Bullet marks on surfaces.
class DecalsManager : public engine::Component {
 public:
  void ShowDecal(std::string_view /*tag*/, glm::vec3 /*point*/, glm::vec3 /*normal*/) {}
};
