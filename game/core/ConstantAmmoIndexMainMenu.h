/*
 * Gives front-end code its own names for indices kept in Constants. Each value is taken from there
 * at compile time, so a renumbering is made in one place.
 */
#pragma once

#include "core/Constants.h"

// The ammunition and store indices under the names the front end uses.
struct ConstantAmmoIndexMainMenu {
  static constexpr int SCAR_BULLET = Constants::ScarBulletsIndex;
  static constexpr int PISTOL_BULLET = Constants::PistolBulletsIndex;
  static constexpr int AR15_BULLET = Constants::AR15bulletsIndex;
  static constexpr int SNIPER_BULLET = Constants::SniperBulletsIndex;
  static constexpr int GRENADE = Constants::GrenadesNumberIndex;
  static constexpr int HELMET = Constants::HelmetNumberIndex;
  // The two sides differ in wording here: KELVAR is the index Constants calls JackerNumberIndex.
  static constexpr int KELVAR = Constants::JackerNumberIndex;
  static constexpr int SCAR = Constants::ScarGunIndex;
  static constexpr int AR15 = Constants::AR15GunIndex;
  static constexpr int SNIPER = Constants::SniperGunIndex;
};
