#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The root of industrial map part one.
class MapPartOneGetter : public engine::Component {
 public:
  static engine::Ref<MapPartOneGetter> Instance;
  static MapPartOneGetter* GetInstance();
};
