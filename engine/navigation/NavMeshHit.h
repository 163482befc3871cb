#pragma once

#include <glm/glm.hpp>

namespace engine {

// The answer of a navigation-mesh sample. A hit never filled in reads as the zero position.
struct NavMeshHit {
  glm::vec3 position{0.f};  // the nearest point on the mesh; infinite after a miss
  glm::vec3 normal{0.f};    // up on a hit
  float distance = 0.f;     // from the sampled point to `position`; infinite after a miss
  int mask = 0;             // area mask of the polygon found (bit per area), 0 after a miss
  bool hit = false;
};

}  // namespace engine
