#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// Something drawn on a canvas. Its rectangle is the object's RectTransform (an object without
// one draws nothing and is never hit). With raycastTarget it takes the pointer events over it
// and hides what lies under it from them.
class Graphic : public Component {
 public:
  glm::vec4 color{1.f, 1.f, 1.f, 1.f};
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // The nearest canvas up the tree (null when the graphic is on none).
  Canvas* canvas() const;

  // Drawn: active and enabled, on a shown canvas, not faded out by its groups.
  bool IsVisible() const;
  // Whether the screen point hits this graphic: inside its rectangle and inside every
  // RectMask2D above it, as seen through `eventCamera` (null for an overlay).
  virtual bool Raycast(glm::vec2 screenPoint, const Camera* eventCamera) const;

 private:
  // RectTransformUtility::RectangleContainsScreenPoint for this graphic's own rectangle.
  bool RectangleContains(const RectTransform& rt, glm::vec2 screenPoint,
                         const Camera* eventCamera) const;
  // The inverse of the world matrix as last worked out, good while no stamp along the parent
  // chain is newer: a cast over every graphic inverts only those that moved.
  mutable glm::mat4 worldToLocal_{1.f};
  mutable std::uint64_t worldToLocalStamp_ = ~0ull;
};

}  // namespace engine
