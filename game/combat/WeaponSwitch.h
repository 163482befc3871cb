#pragma once

#include <vector>
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
namespace engine {
class Button;
}

// The user's weapon switching.
class WeaponSwitch : public engine::Component {
 public:
  static engine::Ref<WeaponSwitch> Instance;
  static WeaponSwitch* GetInstance();

  engine::Ref<engine::GameObject> CurrentWeapon;
  std::vector<engine::Ref<engine::Button>> WeaponButtons;

  engine::GameObject* GetCurrentWeaponObject() const { return CurrentWeapon.get(); }
  void HideAimButtonForSeconds(float /*seconds*/) {}
};
