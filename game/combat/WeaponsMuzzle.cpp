/*
 * Turns on the assigned muzzle flash object, if there is one.
 */
#include "combat/WeaponsMuzzle.h"

#include "engine/core/GameObject.h"

void WeaponsMuzzle::StartMuzzle() {
  if (ThisWeaponsMuzzle) ThisWeaponsMuzzle->SetActive(true);
}
