#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The root of the map's health-kit pickups (its direct children, in order).
class HealthObjectsGetter : public engine::Component {
 public:
  static engine::Ref<HealthObjectsGetter> Instance;
  static HealthObjectsGetter* GetInstance();
};
