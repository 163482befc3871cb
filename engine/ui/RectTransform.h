#pragma once

#include <array>
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

// The rectangle of a UI object, kept beside the object's Transform.
//
// The Transform stays the one truth for where the object is: its local position's x and y are
// the pivot's place in the parent's rectangle space, and rotation and scale are the Transform's.
// The anchored position is derived from it: the pivot's offset from the anchor reference point
// (the point of the anchor rectangle at the pivot's fraction). Setting the anchors, pivot or size
// keeps the anchored positions of this rectangle and every rectangle below it, as a mainstream
// UI toolkit does, so stretched children follow a parent that grows.
//
// An object without a parent rectangle sits in a zero-size parent at its origin. Canvases size
// their own rectangle to the screen (see Canvas).
class RectTransform : public Component {
 public:
  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(glm::vec2 v);
  void SetAnchorMax(glm::vec2 v);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 v);
  void SetSizeDelta(glm::vec2 v);

  glm::vec2 anchoredPosition() const;
  void SetAnchoredPosition(glm::vec2 p);
  // Edges relative to the anchor corners.
  glm::vec2 offsetMin() const;
  glm::vec2 offsetMax() const;
  void SetOffsetMin(glm::vec2 v);
  void SetOffsetMax(glm::vec2 v);
  enum class Axis { Horizontal, Vertical };
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // In local space, relative to the pivot.
  Rect rect() const;
  // Bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec3, 4> GetLocalCorners() const;
  std::array<glm::vec3, 4> GetWorldCorners() const;

  // The parent's rectangle, or a zero rectangle at its origin.
  Rect parentRect() const;
  RectTransform* parentRectTransform() const;

 private:
  glm::vec2 AnchorReference() const;
  // Applies a change of geometry while keeping the anchored positions of this subtree.
  void KeepingAnchoredPositions(const std::function<void()>& change);

  glm::vec2 anchorMin_{0.5f, 0.5f};
  glm::vec2 anchorMax_{0.5f, 0.5f};
  glm::vec2 pivot_{0.5f, 0.5f};
  glm::vec2 sizeDelta_{100.f, 100.f};
};

}  // namespace engine
