#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Zelkora::FPS::Weapons {

// The arms' animation of one gun.
class WeaponAnimationManager : public engine::Component {
 public:
  void Walk(float /*speed*/) {}
  // Toggles the aim pose; whether the gun now aims.
  bool Aim() { return _isAiming = !_isAiming; }
  void ThrowGrenadeTrigger() {}

  bool _isAiming = false;
};

}  // namespace Zelkora::FPS::Weapons
