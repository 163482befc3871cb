#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
};

// Base of the layout groups: arranges the active child rectangles inside this object's
// rectangle, less the padding, in child order. Children are anchored at the top-left corner and
// keep their own sizes unless the group sets them. Arrangement runs when the group is enabled
// and in every LateUpdate, and on demand with SetLayout.
class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  virtual void SetLayout() = 0;
  void OnEnable() override { SetLayout(); }
  void LateUpdate() override { SetLayout(); }

 protected:
  std::vector<RectTransform*> ActiveChildren() const;
  // Where a block of `size` sits inside the padded area along each axis (0 left/top, 1
  // right/bottom), from childAlignment.
  glm::vec2 AlignmentFactors() const;
  // Places a child so that its top-left corner is `topLeft` below and right of the parent's
  // top-left corner.
  static void Place(RectTransform* child, glm::vec2 topLeft);
};

}  // namespace engine
