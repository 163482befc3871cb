#pragma once

#include <glm/glm.hpp>
#include <string_view>
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// One route point of the map.
class SourceAndDestinationCoordinates : public engine::Component {
 public:
  void SetIsUsed(std::string_view /*team*/, bool /*used*/) {}
  glm::vec3 GetSourcePoint(std::string_view /*team*/) const { return {}; }
};
