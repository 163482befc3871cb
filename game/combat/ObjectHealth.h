#pragma once

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace Ostrel {

// Something a melee blow can wear down.
class ObjectHealth : public engine::Component {
 public:
  float health = 100.f;
  bool instantiateAfterDeath = false;
  engine::Prefab objToInstantiate;
};

}  // namespace Ostrel
