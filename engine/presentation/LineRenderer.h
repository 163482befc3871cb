#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/presentation/Color.h"
#include "engine/presentation/Renderer.h"

namespace engine {

// A polyline through a list of points (a laser, a trajectory).
class LineRenderer : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Negative counts become 0; new points are at the origin.
  void SetPositionCount(int count);
  // Out-of-range indices are ignored (logged) / read as the origin.
  void SetPosition(int index, const glm::vec3& position);
  glm::vec3 GetPosition(int index) const;
  // Sets the count to the list's size.
  void SetPositions(const std::vector<glm::vec3>& positions);
  const std::vector<glm::vec3>& positions() const { return positions_; }

  float startWidth = 1.f;
  float endWidth = 1.f;
  float widthMultiplier = 1.f;
  Color startColor = Color::white();
  Color endColor = Color::white();
  bool useWorldSpace = true;
  bool loop = false;

 private:
  std::vector<glm::vec3> positions_{glm::vec3(0.f), glm::vec3(0.f, 0.f, 1.f)};
};

}  // namespace engine
