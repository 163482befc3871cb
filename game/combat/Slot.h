#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Ostrel {

class Weapon;

// One slot of the kit's gun rack.
class Slot : public engine::Component {
 public:
  engine::Ref<Weapon> storedWeapon;

  bool IsFree() const { return !storedWeapon; }
};

}  // namespace Ostrel
