#pragma once

#include <string_view>

namespace Ostrel {

enum class WeaponType { RifleGun = 0, SniperGun = 1, PistolGun = 2, Melee = 3, Grenade = 4 };

// The kind's name as the match state records it ("RifleGun", "SniperGun"...).
constexpr std::string_view WeaponTypeName(WeaponType t) {
  switch (t) {
    case WeaponType::RifleGun:
      return "RifleGun";
    case WeaponType::SniperGun:
      return "SniperGun";
    case WeaponType::PistolGun:
      return "PistolGun";
    case WeaponType::Melee:
      return "Melee";
    case WeaponType::Grenade:
      return "Grenade";
  }
  return "";
}

enum class CurrencyType { cash = 0, gold = 1 };

}  // namespace Ostrel
