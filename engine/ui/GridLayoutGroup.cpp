/*
 * Sizes the active children to one cell and places them row by row, with the whole block aligned
 * inside the padded area. SetLayout asks ColumnCount for the width of the grid and derives the
 * rows from it.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

int GridLayoutGroup::ColumnCount(int childCount) const {
  int fixed = std::max(1, constraintCount);
  switch (constraint) {
    case Constraint::FixedColumnCount:
      return fixed;
    case Constraint::FixedRowCount:
      // Rounded up without the sum that would overflow for a huge count.
      return std::max(1, childCount / fixed + (childCount % fixed != 0 ? 1 : 0));
    case Constraint::Flexible:
      break;
  }
  auto* self = GetComponent<RectTransform>();
  if (!self) return 1;
  float width = self->rect().width - static_cast<float>(padding.left + padding.right);
  // A row of n cells has n - 1 gaps, so one spacing is added to the width before dividing: width
  // 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns.
  float step = cellSize.x + spacing.x;
  if (!(step > 0.f)) return 1;
  // Clamped before the cast: a tiny cell or a non-finite size must not overflow an int.
  float columns = std::floor((width + spacing.x) / step);
  // The negated test also sends NaN to one column.
  if (!(columns >= 1.f)) return 1;
  return static_cast<int>(std::min(columns, 1e9f));
}

void GridLayoutGroup::SetLayout() {
  auto* self = GetComponent<RectTransform>();
  if (!self) return;
  std::vector<RectTransform*> children = ActiveChildren();
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  // Capped at the child count so that alignment uses the columns really filled: two children in a
  // grid of five are centred as a block of two.
  int columns = std::min(ColumnCount(n), n);
  int rows = n / columns + (n % columns != 0 ? 1 : 0);
  glm::vec2 block(columns * cellSize.x + (columns - 1) * spacing.x,
                  rows * cellSize.y + (rows - 1) * spacing.y);
  glm::vec2 area =
      self->rect().size() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
  glm::vec2 origin = glm::vec2(padding.left, padding.top) + (area - block) * AlignmentFactors();
  for (int i = 0; i < n; ++i) {
    // Sized before Place, which reads the child's current size.
    children[i]->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, cellSize.x);
    children[i]->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, cellSize.y);
    // With 3 columns, child 4 lands in column 1, row 1.
    glm::vec2 cell(static_cast<float>(i % columns), static_cast<float>(i / columns));
    Place(children[i], origin + cell * (cellSize + spacing));
  }
}

}  // namespace engine
