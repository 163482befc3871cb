/*
 * A layout group whose SetLayout runs the inherited Arrange with 1.
 */
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void SetLayout() override { Arrange(1); }
};

}  // namespace engine
