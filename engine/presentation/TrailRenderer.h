#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/presentation/Color.h"
#include "engine/presentation/Renderer.h"

namespace engine {

// A fading ribbon behind a moving object. Each frame, while emitting on an active object, it
// adds its object's position when that moved by at least `minVertexDistance`, and drops points
// older than `time` game seconds.
class TrailRenderer : public Renderer {
 public:
  TrailRenderer();
  ~TrailRenderer() override;

  float time = 5.f;
  float minVertexDistance = 0.1f;
  float startWidth = 1.f;
  float endWidth = 1.f;
  float widthMultiplier = 1.f;
  Color startColor = Color::white();
  Color endColor = Color::white();
  bool emitting = true;
  bool autodestruct = false;

  int positionCount() const { return static_cast<int>(points_.size()); }
  glm::vec3 GetPosition(int index) const;
  void Clear() { points_.clear(); }

  // Called by the engine's advance step.
  void Advance();

 private:
  struct Point {
    glm::vec3 position;
    double born;
  };
  std::vector<Point> points_;
};

}  // namespace engine
