#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class NavMeshPathStatus {
  PathComplete,  // the corners end at the destination
  PathPartial,   // the destination is not reachable; the corners end at the nearest reachable point
  PathInvalid,   // no path
};

// A computed route: the straight-line corners from the start to the end, both included.
struct NavMeshPath {
  std::vector<glm::vec3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

  void ClearCorners() {
    corners.clear();
    status = NavMeshPathStatus::PathInvalid;
  }
};

}  // namespace engine
