#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
namespace engine {
class GameObject;
}

// The user's weapon switching.
class WeaponSwitch : public engine::Component {
 public:
  static engine::Ref<WeaponSwitch> Instance;
  static WeaponSwitch* GetInstance();

  engine::GameObject* GetCurrentWeaponObject() const { return nullptr; }
};
