#pragma once

#include <glm/glm.hpp>

namespace engine {

// A half-line from `origin` along the unit `direction`.
struct Ray {
  glm::vec3 origin{0.f};
  glm::vec3 direction{0.f, 0.f, 1.f};
  Ray() = default;
  Ray(const glm::vec3& o, const glm::vec3& d)
      : origin(o), direction(glm::length(d) > 0.f ? glm::normalize(d) : glm::vec3(0, 0, 1)) {}
  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
