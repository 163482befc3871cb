#pragma once

#include <vector>

#include "core/GunTemplate.h"
#include "engine/core/Prefab.h"

// The gun templates of the catalogue ("guns.json"): each builds its gun, inactive, as
// root "<weaponName>" (Ostrel::Weapon with the gun's settings, AmmoManager, the arms' animation
// manager) with children 0 "Arms" (animator), 1 "GunCamera" (the gun's own camera),
// 2 "Muzzle", 3 "ShellPoint", 4 "BulletPoint".
class GunTemplatesPrefab {
 public:
  // Gives every template of the list its builder, and a pooled bullet to any gun without one.
  static void Attach(std::vector<GunTemplate>& guns);
  // The user's bullet: a light body without gravity that tests the stretch it flew.
  static engine::Prefab UserBullet();
};
