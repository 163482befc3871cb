/*
 * Lays the children out in a row by arranging them along axis 0.
 */
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void SetLayout() override { Arrange(0); }
};

}  // namespace engine
