#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Items once meant to be scattered over a map; nothing scatters them.
class ScatterItemsManager : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> GunsToScatter, ExplosiveGrenade, SmokeGrenade,
      FireBurner;
  engine::Ref<engine::GameObject> ThisMapsNavmeshSurface;
  void Start() override {}
};
