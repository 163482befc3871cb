#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column, `spacing` apart; the block is placed by childAlignment. With
// childForceExpandHeight (row) / Width (column) each child is stretched across the group.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.f;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;
  bool reverseArrangement = false;

 protected:
  void Arrange(int axis);
};

}  // namespace engine
