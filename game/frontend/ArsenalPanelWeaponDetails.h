#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// One arsenal panel's ammunition or item count, from the ledger each frame.
class ArsenalPanelWeaponDetails : public engine::Component {
 public:
  enum class WeaponType { Scar = 0, AR15 = 1, Sniper = 2, Grenade = 3, Helmet = 4, Kelvar = 5 };

  WeaponType ThisWeapon = WeaponType::Scar;
  engine::Ref<engine::Text> AmmoDetails;

  void Update() override;
};
