#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned rectangle: its lower-left corner and size. Contains includes the lower and
// left edges and excludes the upper and right ones, so rectangles that share an edge never both
// claim a point.
struct Rect {
  float x = 0.f, y = 0.f, width = 0.f, height = 0.f;

  Rect() = default;
  Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  bool Contains(glm::vec2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
};

}  // namespace engine
