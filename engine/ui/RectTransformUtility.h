#pragma once

#include <glm/glm.hpp>

namespace engine {

class Camera;
class RectTransform;

// Screen points against UI rectangles. `camera` is the camera the rectangle's canvas is seen
// through (a screen-space camera or world canvas); null for an overlay canvas, whose world x and
// y are screen pixels. A null rectangle contains nothing and converts nothing.
class RectTransformUtility {
 public:
  static bool RectangleContainsScreenPoint(const RectTransform* rect, glm::vec2 screenPoint,
                                           const Camera* camera = nullptr);
  // The point of the rectangle's plane under the screen point, in the rectangle's local space
  // (relative to its pivot). False, leaving `localPoint` as it was, when the view ray runs along
  // the plane or away from it.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, glm::vec2 screenPoint,
                                                 const Camera* camera, glm::vec2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, glm::vec2 screenPoint,
                                                 const Camera* camera, glm::vec3& worldPoint);
  static glm::vec2 WorldToScreenPoint(const Camera* camera, const glm::vec3& worldPoint);
};

}  // namespace engine
