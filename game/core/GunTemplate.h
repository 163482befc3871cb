#pragma once

#include <memory>
#include <string>

#include "combat/WeaponSettingSO.h"
#include "engine/core/Prefab.h"

// A gun of the catalogue: the template that builds its object, and the stat record its weapon
// component carries, readable without building the gun.
struct GunTemplate {
  engine::Prefab prefab;
  std::shared_ptr<Ostrel::WeaponSettingSO> weaponSetting;
};
