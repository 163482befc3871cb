#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// A soldier's body height and shadow.
class SoldiersNavmeshBaseOffsetManager : public engine::Component {
 public:
  void SoldierDead() {}
  void SetShadow(bool /*on*/) {}
};
