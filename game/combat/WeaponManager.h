#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace Ostrel {

// The user's gun rack: the scope overlay and the gun hidden while a grenade is thrown.
class WeaponManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> scope;

  void UnhideWeaponAfterGrenadeDrop() {}
};

}  // namespace Ostrel
