#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a grid of equal cells, filled row by row from the top-left; each child is sized
// to the cell. The column count fits the group's width, or is fixed (or follows from a fixed
// row count).
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  glm::vec2 cellSize{100.f, 100.f};
  glm::vec2 spacing{0.f};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void SetLayout() override;
  int ColumnCount(int childCount) const;
};

}  // namespace engine
