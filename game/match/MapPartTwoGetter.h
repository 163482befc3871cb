#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The root of industrial map part two.
class MapPartTwoGetter : public engine::Component {
 public:
  static engine::Ref<MapPartTwoGetter> Instance;
  static MapPartTwoGetter* GetInstance();
};
