#pragma once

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
};

}  // namespace engine
