/*
 * Lines children up along one axis in two passes: the first stretches them across the other axis
 * if asked and sums their lengths, the second places them one after another.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

void HorizontalOrVerticalLayoutGroup::Arrange(int axis) {
  auto* self = GetComponent<RectTransform>();
  if (!self) return;
  std::vector<RectTransform*> children = ActiveChildren();
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  glm::vec2 area =
      self->rect().size() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
  int cross = 1 - axis;
  bool stretch = cross == 1 ? childForceExpandHeight : childForceExpandWidth;
  float total = 0.f;
  for (RectTransform* c : children) {
    if (stretch)
      c->SetSizeWithCurrentAnchors(
          cross == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
          area[cross]);
    total += c->rect().size()[axis];
  }
  // The check keeps the unsigned size() - 1 from wrapping when there are no children.
  if (!children.empty()) total += spacing * static_cast<float>(children.size() - 1);
  glm::vec2 align = AlignmentFactors();
  glm::vec2 start(static_cast<float>(padding.left), static_cast<float>(padding.top));
  // Free space is shared out by the alignment: 300 available, 200 used and a factor of 0.5 start
  // 50 past the padding. Children that do not fit make this offset negative.
  float along = start[axis] + (area[axis] - total) * align[axis];
  for (RectTransform* c : children) {
    glm::vec2 size = c->rect().size();
    glm::vec2 topLeft;
    topLeft[axis] = along;
    topLeft[cross] = start[cross] + (area[cross] - size[cross]) * align[cross];
    Place(c, topLeft);
    along += size[axis] + spacing;
  }
}

}  // namespace engine
