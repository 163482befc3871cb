#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The user's ammunition.
class AmmoManager : public engine::Component {
 public:
  static bool NoNeedToReload;

  int MaxAmmo = 0;
  int _currentNoOfAmmo = 0;
  int _currentMagaxine = 0;
  // The weapon key ("pistolweapon", "scargun", ...).
  std::string WeaponName;
  int NumberOfGrenades = 0;
  engine::Ref<engine::GameObject> GrenadeObjectInHand;

  void Shoot() {}
  void GrenadeThrown() {}
  void Reload() {}
  void ResetAmmoCountAfterRevive() {}
};
