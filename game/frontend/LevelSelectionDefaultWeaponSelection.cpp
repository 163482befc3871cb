/*
 * Runs the pre-match gun picker, in which one gun at a time is marked as in use. Start and the
 * picker's buttons all go through SetDefaultGun, which clears the marks of the three guns, sets
 * those of the chosen one and stores the choice in RemoteValueFetch::DefaultGunIndex. The border
 * colour and the warning text depend on the gun's total ammunition as
 * LowAmmoWarningManagerGamestarter counts it.
 */
#include "frontend/LevelSelectionDefaultWeaponSelection.h"

#include "core/Constants.h"
#include "core/RemoteValueFetch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/LowAmmoWarningManagerGamestarter.h"
#include "match/PreMatchAmmoRules.h"

engine::Ref<LevelSelectionDefaultWeaponSelection> LevelSelectionDefaultWeaponSelection::Instance;

namespace {
// Registers a reset for the static pointer, which would otherwise keep its value with the other
// process statics.
const bool registered = engine::ProcessStatics::Register(
    [] { LevelSelectionDefaultWeaponSelection::Instance = nullptr; });

void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

LevelSelectionDefaultWeaponSelection* LevelSelectionDefaultWeaponSelection::GetInstance() {
  // Searches the scene only while no instance is stored, so the picker can be reached before its
  // Start has run.
  if (!Instance) Instance = engine::FindObjectOfType<LevelSelectionDefaultWeaponSelection>();
  return Instance.get();
}

void LevelSelectionDefaultWeaponSelection::Start() {
  Instance = this;
  // The stored index may name something other than a gun. The range test relies on the three guns
  // being consecutive, 12 to 14: a stored 9 becomes the Scar, and SetDefaultGun then writes 12
  // back.
  const int gun = RemoteValueFetch::DefaultGunIndex;
  SetDefaultGun(gun >= Constants::ScarGunIndex && gun <= Constants::SniperGunIndex
                    ? gun
                    : Constants::ScarGunIndex);
}

void LevelSelectionDefaultWeaponSelection::SetDefaultGun(int gunIndex) {
  // Everything is switched off first, so the earlier gun need not be known and no two guns stay
  // marked.
  for (auto* g : {&ScarLowAmmoText, &AR15LowAmmoText, &SniperLowAmmoText, &ScarGlow, &AR15Glow,
                  &SniperGlow, &ScarAmmoGlow, &AR15AmmoGlow, &SniperAmmoGlow})
    SetActive(*g, false);
  for (auto* b : {&ScarBorder, &AR15Border, &SniperBorder})
    if (*b) (*b)->gameObject()->SetActive(false);
  for (auto* t : {&UsingScarText, &UsingAR15Text, &UsingSniperText})
    if (*t) (*t)->text = "USE";

  using Rules = PreMatchAmmoRules;
  // Points at the chosen gun's widgets, so that one block below serves all three guns.
  struct Gun {
    engine::Ref<engine::Image>* border;
    engine::Ref<engine::GameObject>* glow;
    engine::Ref<engine::Text>* use;
    engine::Ref<engine::GameObject>* lowAmmo;
    int warnBelow;
  };
  // Starts with null pointers; a set border pointer later tells that a gun was matched.
  Gun gun{};
  switch (gunIndex) {
    case Constants::ScarGunIndex:
      gun = {&ScarBorder, &ScarGlow, &UsingScarText, &ScarLowAmmoText, Rules::ScarWarnBelowBullets};
      break;
    case Constants::AR15GunIndex:
      gun = {&AR15Border, &AR15Glow, &UsingAR15Text, &AR15LowAmmoText, Rules::AR15WarnBelowBullets};
      break;
    case Constants::SniperGunIndex:
      gun = {&SniperBorder, &SniperGlow, &UsingSniperText, &SniperLowAmmoText,
             Rules::SniperWarnBelowBullets};
      break;
    default:
      break;
  }
  if (gun.border) {
    // Reaching the threshold counts as enough: with warnBelow at 30, a total of 30 gives a white
    // border and 29 a red one with the warning.
    const bool enough =
        LowAmmoWarningManagerGamestarter::TotalAmmunition(gunIndex) >= gun.warnBelow;
    if (*gun.border) {
      (*gun.border)->gameObject()->SetActive(true);
      (*gun.border)->color = enough ? glm::vec4{1.f, 1.f, 1.f, 1.f} : glm::vec4{1.f, 0.f, 0.f, 1.f};
    }
    SetActive(*gun.glow, true);
    if (*gun.use) (*gun.use)->text = "USING";
    if (!enough) SetActive(*gun.lowAmmo, true);
    if (!enough && gunIndex == Constants::ScarGunIndex) engine::Log::Info("came here");
  }
  RemoteValueFetch::DefaultGunIndex = gunIndex;
}

const engine::MethodTable* LevelSelectionDefaultWeaponSelection::Methods() const {
  using L = LevelSelectionDefaultWeaponSelection;
  static const engine::MethodTable table = engine::MethodTable()
                                               .Add("SetDefaultGun", &L::SetDefaultGun)
                                               .Add("ScarPressed", &L::ScarPressed)
                                               .Add("AR15Pressed", &L::AR15Pressed)
                                               .Add("SniperPressed", &L::SniperPressed);
  return &table;
}
