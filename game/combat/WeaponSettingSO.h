#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "combat/WeaponType.h"
#include "engine/core/Prefab.h"

namespace Ostrel {

// The stat record of one gun model, authored as data and shared by every object that shows or
// fires that gun. Pictures, effects and sounds are named; templates are prefabs.
struct WeaponSettingSO {
  std::string weaponName;
  WeaponType weaponType = WeaponType::RifleGun;
  std::string weaponIcon;
  int WeaponIndex = 0;
  std::string MuzzleFlashParticlesFX;
  std::string shotSFX, reloadingSFX, emptySFX;
  engine::Prefab shell;
  int shellsPoolSize = 0;
  float shellEjectingForce = 0.f;
  int damageMinimum = 0, damageMaximum = 0;
  float rigidBodyHitForce = 0.f;
  float fireRate = 0.f;
  float spread = 0.01f;
  glm::vec3 recoil{0.f};
  float WeaponsWeight = 0.f;
  CurrencyType Currency = CurrencyType::cash;
  int Price = 0;
  bool canUseScope = false;
  bool CanAim = false;
  float scopeFOV = 0.f;
  float scopeSensitivityX = 0.f, scopeSensitivityY = 0.f;
  float meleeAttackDistance = 0.f;
  float meleeAttackRate = 0.4f;
  int meleeDamagePoints = 0;
  float meleeRigidbodyHitForce = 0.f;
  float meleeHitTime = 0.f;
  std::string meleeHitFX;
  float bulletInitialVelocity = 360.f;
  float airResistanceForce = 1.f;
  engine::Prefab projectile;
  int projectilePoolSize = 1;
  engine::Prefab grenadePrefab;
  float throwForce = 1500.f;
  int BulletPowerVal = 0;
};

}  // namespace Ostrel
