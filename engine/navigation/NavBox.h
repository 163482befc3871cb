#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// A box of map geometry handed to the navigation-mesh build: the same boxes the colliders use,
// so what blocks a bullet blocks a path. `size` is the full extent along the box's own axes,
// `rotation` turns the box about its centre (identity for an axis-aligned box).
struct NavBox {
  glm::vec3 center{0.f};
  glm::vec3 size{1.f};
  glm::quat rotation{1.f, 0.f, 0.f, 0.f};
};

}  // namespace engine
