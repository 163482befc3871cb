/*
 * Rewrites one label each frame from RemoteValueFetch's static counts, picked by ThisWeapon, so a
 * changed count shows up without any notification. An unbound label ends the update at once.
 */
#include "frontend/ArsenalPanelWeaponDetails.h"

#include <string>

#include "core/RemoteValueFetch.h"

void ArsenalPanelWeaponDetails::Update() {
  if (!AmmoDetails) return;
  using R = RemoteValueFetch;
  // Guns show two numbers, such as 30/4 for 30 bullets and 4 magazines.
  auto pair = [](int bullets, int magazines) {
    return std::to_string(bullets) + "/" + std::to_string(magazines);
  };
  switch (ThisWeapon) {
    case WeaponType::Scar:
      AmmoDetails->text = pair(R::ScarBullets, R::ScarMagazines);
      break;
    case WeaponType::AR15:
      AmmoDetails->text = pair(R::AR15bullets, R::AR15Magazines);
      break;
    case WeaponType::Sniper:
      AmmoDetails->text = pair(R::SniperBullets, R::SniperMagazines);
      break;
    case WeaponType::Grenade:
      AmmoDetails->text = std::to_string(R::GrenadesNumber);
      break;
    case WeaponType::Helmet:
      AmmoDetails->text = std::to_string(R::HelmetNumber);
      break;
    case WeaponType::Kelvar:
      AmmoDetails->text = std::to_string(R::JackerNumber);
      break;
  }
}
