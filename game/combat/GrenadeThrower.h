#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The grenade's flight once thrown.
class GrenadeThrower : public engine::Component {
 public:
  void ThrowTheGrenade(engine::GameObject* /*grenade*/) {}
};
