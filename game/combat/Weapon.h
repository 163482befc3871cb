#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "combat/WeaponSettingSO.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Camera;
class GameObject;
}  // namespace engine
class GrenadeThrower;
class Recoil;

namespace Ostrel {

class BalisticProjectile;
class HitFXManager;
class WeaponManager;

// A gun of the user's rig: the trigger with its guards, the pooled bullets launched from the
// camera, the hit table by surface tag, the kick, the scope, melee blows and the grenade's
// release.
class Weapon : public engine::Component {
 public:
  enum class FireMode { automatic = 0, single = 1 };

  static engine::Ref<Weapon> Instance;
  static Weapon* GetInstance();

  std::shared_ptr<WeaponSettingSO> weaponSetting;
  std::string weaponName;
  WeaponType weaponType = WeaponType::RifleGun;
  int ammoItemID = 0;
  engine::Ref<engine::GameObject> muzzleFlashTransform, shellTransform, bulletTransform;
  bool useAnimator = true;
  float ReloadAnimationDuration = 3.f;
  bool autoReload = true;
  int currentAmmo = 30;
  int maxAmmo = 30;
  engine::Prefab grenadePrefab;
  FireMode fireMode = FireMode::automatic;

  std::string MuzzleFlashParticlesFX;
  std::shared_ptr<engine::AudioClip> shotSFX, reloadingSFX, emptySFX;
  engine::Prefab shell;
  int shellPoolSize = 0;
  float shellForce = 0.f;
  int damageMin = 0, damageMax = 0;
  float fireRate = 0.f;
  float rigidbodyHitForce = 0.f;
  float spread = 0.f;
  glm::vec3 recoil{0.f};
  bool useScope = false;
  float scopeFOV = 0.f;

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::Camera> cam;
  std::vector<engine::Ref<engine::GameObject>> shells;
  int shellIndex = 0;
  float nextFireTime = 0.f;
  bool reloading = false;
  bool canShot = true;
  bool setAim = false;
  float scopeTimer = 0.f;
  float scopeActivateTimer = 0.5f;
  engine::Ref<engine::GameObject> scope;
  float normalFOV = 60.f;
  float normalSensX = 0.f, normalSensY = 0.f;
  float scopeSensitivityX = 0.f, scopeSensitivityY = 0.f;
  // The look sensitivity the first-person controller applies now.
  float currentSensX = 0.f, currentSensY = 0.f;
  engine::Ref<WeaponManager> weaponManager;
  float bulletInitialVelocity = 360.f;
  float airResistanceForce = 1.f;
  engine::Prefab projectile;
  std::vector<engine::Ref<engine::GameObject>> projectiles;
  int projectilePoolSize = 1;
  int projectilesIndex = 0;
  engine::Ref<HitFXManager> hitFXManager;
  engine::Ref<engine::AudioSource> ricochetSource;
  std::vector<std::shared_ptr<engine::AudioClip>> ricochetSounds;
  engine::Ref<engine::GameObject> staticReticle;
  float meleeAttackDistance = 0.f;
  float meleeAttackRate = 0.4f;
  int meleeDamagePoints = 0;
  float meleeRigidbodyHitForce = 0.f;
  float meleeHitTime = 0.f;
  std::shared_ptr<engine::AudioClip> meleeHitFX;
  engine::Ref<Recoil> recoilComponent;
  bool _isAiming = false;
  bool isThrowingGrenade = false;
  bool _isSafeGuardMode = false;
  float defaultFOV = 60.f;
  bool _initAimState = false;

  // One pull of the trigger; true from the shoot control, false from the auto-shoot.
  void Fire(bool isFromShootButton);
  // One bullet contact, resolved by the tag of what it met.
  void ApplyHit(const engine::RaycastHit& hit, engine::GameObject* bulletTransform);
  void ReloadBegin();
  void ReloadEnd();
  void AimButtonPressed();
  void SetScopeFOVValue(float val);
  // The release of a throw: the new grenade goes to `thrower`, the rig whose animation let it go
  // (without one, this gun's own rig).
  void ThrowGrenade(GrenadeThrower* thrower);
  void ThrowGrenade();
  void MeleeHit();
  bool IsAiming() const { return _isAiming; }
  float GetNormalFOV() const { return normalFOV; }
  void SetNormalFOV(float fov) { normalFOV = fov; }
  float GetScopeFOV() const { return scopeFOV; }
  void PlayEmptyBulletSound();
  void RicochetSFX();
  // The impact effect of a player bullet, chosen by the tag of what it met.
  void HitParticlesFXManager(const engine::RaycastHit& hit, engine::GameObject* bulletTransform);
  // A decal of the kit pools at the hit, parented to what was hit when asked.
  void DecalManager(const engine::RaycastHit& hit, bool applyParent);
  void PlayFX();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  const engine::MethodTable* Methods() const override;

 private:
  bool IsGun() const {
    return weaponType != WeaponType::Melee && weaponType != WeaponType::Grenade;
  }
  void CopySettings();
  void BuildPools();
  void LaunchBullet();
  void ScopeStep();
};

}  // namespace Ostrel
