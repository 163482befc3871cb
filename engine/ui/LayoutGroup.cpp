/*
 * Gives the layout groups their shared steps: choosing the children, turning the alignment into
 * fractions and placing a child from the top-left corner.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::ActiveChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* child : transform()->children()) {
    GameObject* g = child->gameObject();
    if (!g->activeSelf() || g->IsDestroying()) continue;
    if (auto* rt = g->GetComponent<RectTransform>()) out.push_back(rt);
  }
  return out;
}

glm::vec2 LayoutGroup::AlignmentFactors() const {
  int a = static_cast<int>(childAlignment);
  // Reads the enum as rows of three: value 5 is column 2, row 1, giving (1, 0.5).
  return {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
}

void LayoutGroup::Place(RectTransform* child, glm::vec2 topLeft) {
  // Read before the anchors collapse to a point, which would change the size of a stretched child.
  glm::vec2 size = child->rect().size();
  child->SetAnchors({0.f, 1.f}, {0.f, 1.f});
  child->SetSizeDelta(size);
  glm::vec2 pivot = child->pivot();
  // Anchored y grows upwards, hence the minus: a 100 by 50 child with a centred pivot and topLeft
  // (10, 20) goes to (60, -45).
  child->SetAnchoredPosition(
      {topLeft.x + pivot.x * size.x, -(topLeft.y + (1.f - pivot.y) * size.y)});
}

}  // namespace engine
