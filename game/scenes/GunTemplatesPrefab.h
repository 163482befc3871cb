#pragma once

#include <vector>

#include "core/GunTemplate.h"
#include "engine/core/Prefab.h"
#include "scenes/PlayerRigData.h"
#include "scenes/PresentationData.h"

// The gun templates of the catalogue ("guns.json"): each builds its gun, inactive, as
// root "<weaponName>" (Ostrel::Weapon with the gun's settings, AmmoManager) with children 0 "Arms"
// (animator, the arms' animation manager, the grenade button's throw), 1 "GunCamera" (the gun's
// own camera), 2 "Muzzle", 3 "ShellPoint", 4 "BulletPoint". With the presentation, the gun also
// shows and sounds its shots: the model's shot, sounds and smoke (NewGunsWeaponManager,
// NewGunsSounds), "Muzzle" (hidden) > "MuzzleFlash1", "MuzzleFlash2", "HeatDistortion",
// "MuzzleSmoke", "MuzzleLight" (flickering), "ShellPoint" > "ShellEject", "GunSmoke", and 5
// "GunLight" (the gun's own light, which replaces the scene's sun), 6 "Laser" (the line from the
// muzzle) and 7 "Model" > "Magazine" (the guns of the Scar, AR15 and sniper ammunition families
// wear the player's skin of that family).
class GunTemplatesPrefab {
 public:
  // Gives every template of the list its builder, and a pooled bullet to any gun without one.
  // `rig` gives the arms their throw; with `look`, the guns carry their presentation.
  static void Attach(std::vector<GunTemplate>& guns, const PlayerRigData& rig,
                     const PresentationData* look = nullptr);
  // The user's bullet: a light body without gravity that tests the stretch it flew.
  static engine::Prefab UserBullet();
};
