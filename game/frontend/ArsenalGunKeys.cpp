/*
 * Gathers what differs between the three guns in one struct and does the arithmetic on upgrade
 * steps. A caller fills the struct through For or ForGunId and checks the result; StoredFireRate
 * then feeds StepOf, and both feed CanUpgradeFrom. The step isn't stored here but worked out from
 * the saved fire rate, which drops by one increment per step.
 */
#include "frontend/ArsenalGunKeys.h"

#include "core/Constants.h"
#include "core/PlayerPrefsValuesAll.h"
#include "engine/storage/Prefs.h"

namespace {
using P = PlayerPrefsValuesAll;
}

// k is written only for a known type; on false it keeps what it held.
bool ArsenalGunKeys::For(int gunType, const PlayerPrefsValuesAll* v, ArsenalGunKeys& k) {
  // Gives 0 for a null v, so the cases below need no null test of their own. The prices bypass it
  // because they belong to the class, not to v.
  auto get = [v](int P::*member) { return v ? v->*member : 0; };
  switch (gunType) {
    case 0:
      // The values are matched to the fields by position, so their order must follow the
      // declarations in the struct; two swapped keys or numbers would still compile. The same goes
      // for the other two cases.
      k = {Constants::ScarGunIndex,
           Constants::_scarFireRate,
           Constants::_scarImpact,
           Constants::_scarMagazineCapacity,
           Constants::_currentScarSkin,
           Constants::IsScarSkin1Unlocked,
           Constants::IsScarSkin2Unlocked,
           get(&P::DefaultScarFireRate),
           get(&P::DefaultScarImpact),
           get(&P::DefaultScarMagazineCapacity),
           get(&P::ScarFireRateIncrement),
           get(&P::ScarImpactIncrement),
           get(&P::ScarMagazineCapacityIncrement),
           {P::ScarUpgrade1CashNeed, P::ScarUpgrade2CashNeed, P::ScarUpgrade3CashNeed},
           {P::ScarUpgrade1GoldNeeded, P::ScarUpgrade2GoldNeeded, P::ScarUpgrade3GoldNeeded}};
      return true;
    case 1:
      k = {Constants::AR15GunIndex,
           Constants::_ar15FireRate,
           Constants::_ar15impact,
           Constants::_ar15MagazineCapacity,
           Constants::_currentaAr15skin,
           Constants::IsAr15Skin1Unlocked,
           Constants::IsAr15Skin2Unlocked,
           get(&P::DefaultAR15FireRate),
           get(&P::DefaultAR15Impact),
           get(&P::DefaultAR15MagazineCapacity),
           get(&P::AR15FireRateIncrement),
           get(&P::ar15ImpactIncrement),
           get(&P::AR15MagazineCapacityIncrement),
           {P::AR15Upgrade1CashNeeded, P::AR15Upgrade2CashNeeded, P::AR15Upgrade3CashNeeded},
           {P::AR15Upgrade1GoldNeeded, P::AR15Upgrade2GoldNeeded, P::AR15Upgrade3GoldNeeded}};
      return true;
    case 2:
      k = {Constants::SniperGunIndex,
           Constants::_sniperFireRate,
           Constants::_sniperImpact,
           Constants::_sniperMagazineCapacity,
           Constants::_currentSniperSkin,
           Constants::IsSniperSkin1Unlocked,
           Constants::IsSniperSkin2Unlocked,
           get(&P::DefaultSniperFireRate),
           get(&P::DefaultSniperImpact),
           get(&P::DefaultSniperMagazineCapacity),
           get(&P::SniperFireRateIncrement),
           get(&P::SniperImpactIncrement),
           get(&P::SniperMagazineCapacityIncrement),
           {P::SniperUpgrade1CashNeeded, P::SniperUpgrade2CashNeeded, P::SniperUpgrade3CashNeeded},
           {P::SniperUpgrade1GoldNeeded, P::SniperUpgrade2GoldNeeded, P::SniperUpgrade3GoldNeeded}};
      return true;
    default:
      return false;
  }
}

bool ArsenalGunKeys::ForGunId(int gunId, const PlayerPrefsValuesAll* values, ArsenalGunKeys& out) {
  // Relies on the gun ids being consecutive: 13 - 12 gives type 1, while 11 gives -1, which For
  // refuses.
  return For(gunId - Constants::ScarGunIndex, values, out);
}

int ArsenalGunKeys::StepOf(int storedFireRate) const {
  // The match is exact. With a default of 20 and an increment of 3, the rates 20, 17, 14 and 11
  // are steps 0 to 3, and 16 is kNoStep.
  for (int step = 0; step <= kSteps; ++step)
    if (static_cast<long long>(defaultFireRate) -
            static_cast<long long>(step) * fireRateIncrement ==
        storedFireRate)
      return step;
  return kNoStep;
}

bool ArsenalGunKeys::CanUpgradeFrom(int step, int storedFireRate) const {
  // The upper limit refuses kNoStep as well as the last step. With an increment of 3, a stored
  // rate of 4 may go down to 1, but a rate of 3 would reach 0 and is refused.
  return step >= 0 && step < kSteps &&
         static_cast<long long>(storedFireRate) - fireRateIncrement >= 1;
}

int ArsenalGunKeys::StoredFireRate() const {
  return engine::Prefs::GetInt(fireRate, defaultFireRate);
}
