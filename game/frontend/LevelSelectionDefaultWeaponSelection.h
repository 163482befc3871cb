#pragma once

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The pre-match gun picker: the gun in use highlighted, with a warning while it is low on
// ammunition.
class LevelSelectionDefaultWeaponSelection : public engine::Component {
 public:
  static engine::Ref<LevelSelectionDefaultWeaponSelection> Instance;
  static LevelSelectionDefaultWeaponSelection* GetInstance();

  engine::Ref<engine::Text> UsingScarText, UsingAR15Text, UsingSniperText;
  engine::Ref<engine::GameObject> ScarLowAmmoText, AR15LowAmmoText, SniperLowAmmoText;
  engine::Ref<engine::Image> ScarBorder, AR15Border, SniperBorder;
  engine::Ref<engine::GameObject> ScarGlow, AR15Glow, SniperGlow;
  engine::Ref<engine::GameObject> ScarAmmoGlow, AR15AmmoGlow, SniperAmmoGlow;

  void Start() override;
  void SetDefaultGun(int gunIndex);
  // The picker's buttons, one per gun.
  void ScarPressed() { SetDefaultGun(12); }
  void AR15Pressed() { SetDefaultGun(13); }
  void SniperPressed() { SetDefaultGun(14); }

  const engine::MethodTable* Methods() const override;
};
