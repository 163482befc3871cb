/*
 * Carries a weapon from the trigger to the impact. Start copies the settings asset and, for guns,
 * fills the bullet and casing pools; Fire then branches by weapon type. A gun shot moves a pooled
 * bullet to the camera, and ApplyHit later sorts its contact by tag. Melee blows and grenades
 * finish in a second step, MeleeHit on a timer and ThrowGrenade on the release. The flags
 * reloading, canShot and isThrowingGrenade tie these steps together, and OnDisable has to leave
 * them in a state from which the weapon can work again.
 */
#include "combat/Weapon.h"

#include "combat/AmmoManager.h"
#include "combat/AutoShootManager.h"
#include "combat/BalisticProjectile.h"
#include "combat/CampaignModeEnemyHit.h"
#include "combat/DecalsManager.h"
#include "combat/GrenadeThrower.h"
#include "combat/HitFXManager.h"
#include "combat/MonsterController.h"
#include "combat/NewGunsWeaponManager.h"
#include "combat/ObjectHealth.h"
#include "combat/PlayerBoyController.h"
#include "combat/PointerImageManager.h"
#include "combat/Recoil.h"
#include "combat/VibrationManager.h"
#include "combat/WeaponManager.h"
#include "combat/WeaponSwitch.h"
#include "combat/WeaponsMuzzle.h"
#include "core/Constants.h"
#include "core/Debugger.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "frontend/SettingsMainMenu.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LoadingAnimatinManager.h"
#include "match/UIManagerGameplay.h"
#include "missions/HostessController.h"
#include "missions/SafeGuardLevel.h"

namespace Ostrel {

engine::Ref<Weapon> Weapon::Instance;

namespace {
// The initialiser of this constant makes the registration run without anyone calling it; the
// callback empties Instance.
const bool registered = engine::ProcessStatics::Register([] { Weapon::Instance = nullptr; });

// A zero-based index, so Fire touches the fourth weapon button, and just when the list holds more
// than three.
constexpr int kGrenadeButton = 3;
constexpr std::int64_t kShotBuzzMs = 15;

bool IsCampaign() {
  return GameModeManager::GameMode == Constants::GameModeCampaign;
}

// Searches the object that WeaponSwitch holds as current, which need not be the one this component
// sits on. Callers must expect null when there is no switch, no current object or no such
// component.
template <class T>
T* OnCurrentGun() {
  auto* weapons = WeaponSwitch::GetInstance();
  engine::GameObject* gun = weapons ? weapons->GetCurrentWeaponObject() : nullptr;
  return gun ? gun->GetComponent<T>() : nullptr;
}

bool CurrentWeaponIsSniper(const GameManager* game) {
  return game && game->_currentWeapon == Constants::WeaponTypeSniper;
}
}  // namespace

Weapon* Weapon::GetInstance() {
  return engine::CachedInstance(Instance);
}

// The table is built on the first call and shared by all weapons. ThrowGrenade is overloaded, so
// the cast picks the form without arguments. Fire and ReloadBegin pass the same spellings to
// Invoke, so a rename has to be made on both sides.
const engine::MethodTable* Weapon::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("MeleeHit", &Weapon::MeleeHit)
          .Add("ReloadEnd", &Weapon::ReloadEnd)
          .Add("ThrowGrenade", static_cast<void (Weapon::*)()>(&Weapon::ThrowGrenade));
  return &table;
}

void Weapon::Awake() {
  // The gun's animation events are looked up by name: the table is built now, not at the first
  // reload mid-match.
  (void)Methods();
  if (weaponSetting) weaponName = weaponSetting->weaponName;
  // Sampled once here; Fire and ReloadEnd rely on this copy and do not notice a later change of
  // level type.
  _isSafeGuardMode = IsCampaign() && LevelDesigner::CurrentLevelType == "safeguardMode";
}

// Without a settings asset the fields keep their present values. This has to run before
// BuildPools, which takes its prefabs, pool sizes and flight values from the fields filled here.
void Weapon::CopySettings() {
  if (!weaponSetting) return;
  const WeaponSettingSO& s = *weaponSetting;
  weaponType = s.weaponType;
  if (weaponType != WeaponType::Melee) MuzzleFlashParticlesFX = s.MuzzleFlashParticlesFX;
  // An empty name becomes a null clip, which the playing code tests for before use.
  auto clip = [](const std::string& name) {
    return name.empty() ? nullptr : engine::AudioClip::Create(name, 0.2f);
  };
  shotSFX = clip(s.shotSFX);
  reloadingSFX = clip(s.reloadingSFX);
  emptySFX = clip(s.emptySFX);
  shell = s.shell;
  shellPoolSize = s.shellsPoolSize;
  damageMin = s.damageMinimum;
  damageMax = s.damageMaximum;
  fireRate = s.fireRate;
  rigidbodyHitForce = s.rigidBodyHitForce;
  spread = s.spread;
  recoil = s.recoil;
  useScope = s.canUseScope;
  scopeFOV = s.scopeFOV;
  scopeSensitivityX = s.scopeSensitivityX;
  scopeSensitivityY = s.scopeSensitivityY;
  bulletInitialVelocity = s.bulletInitialVelocity;
  airResistanceForce = s.airResistanceForce;
  projectile = s.projectile;
  projectilePoolSize = s.projectilePoolSize;
  if (weaponType == WeaponType::Melee) {
    meleeAttackDistance = s.meleeAttackDistance;
    meleeAttackRate = s.meleeAttackRate;
    meleeDamagePoints = s.meleeDamagePoints;
    meleeRigidbodyHitForce = s.meleeRigidbodyHitForce;
    meleeHitTime = s.meleeHitTime;
    meleeHitFX = clip(s.meleeHitFX);
  }
}

// Every bullet and case is made here, once; a shot only moves and switches one on.
void Weapon::BuildPools() {
  projectiles.clear();
  if (projectile) {
    engine::GameObject* holder =
        engine::GameObject::Create(weaponName + "_projectilesPool " + weaponName);
    for (int i = 0; i < projectilePoolSize; ++i) {
      engine::GameObject* bullet = engine::Instantiate(projectile, holder->transform());
      // Pooled bullets wait inactive; LaunchBullet reads this state to tell a waiting bullet from
      // one still in flight.
      bullet->SetActive(false);
      if (auto* b = bullet->GetComponent<BalisticProjectile>()) {
        // These values are handed over once, so changing the weapon's velocity or air resistance
        // later does not reach bullets already in the pool.
        b->weapon = this;
        b->initialVelocity = bulletInitialVelocity;
        b->airResistance = airResistanceForce;
      }
      projectiles.emplace_back(bullet);
    }
  }
  shells.clear();
  // Without a casing prefab the list stays empty, which PlayFX accepts; the bullets have already
  // been made by this point.
  if (!shell) {
    engine::Log::Info("No shell gameobject attached to weapon settings object");
    return;
  }
  engine::GameObject* holder = engine::GameObject::Create(weaponName + "_shellsPool");
  for (int i = 0; i < shellPoolSize; ++i) {
    engine::GameObject* c = engine::Instantiate(shell, holder->transform());
    c->SetActive(false);
    shells.emplace_back(c);
  }
}

void Weapon::Start() {
  CopySettings();
  animator = GetComponentInChildren<engine::Animator>(true);
  audioSource = GetComponentInParent<engine::AudioSource>();
  cam = engine::Camera::main();
  // The camera's field of view becomes both the resting view and the value OnEnable goes back to.
  // Without a camera both take the existing default, 60 unless it was changed.
  normalFOV = defaultFOV = cam ? cam->fieldOfView : defaultFOV;
  currentSensX = normalSensX;
  currentSensY = normalSensY;
  weaponManager = GetComponentInParent<WeaponManager>();
  if (weaponManager) scope = weaponManager->scopeImage;
  recoilComponent = GetComponentInParent<Recoil>();
  // IsGun depends on the weapon type that CopySettings has just written, so melee weapons and
  // grenades get no pools.
  if (IsGun()) BuildPools();
  hitFXManager = HitFXManager::GetInstance();
  if (hitFXManager) {
    ricochetSource = hitFXManager->GetComponent<engine::AudioSource>();
    ricochetSounds = hitFXManager->ricochetSounds;
  }
  staticReticle = engine::GameObject::Find("StaticReticle");
}

void Weapon::OnEnable() {
  cam = engine::Camera::main();
  auto* hud = UIManagerGameplay::GetInstance();
  if (hud && hud->ReloadButton) hud->ReloadButton->interactable = true;
  // OnDisable cancels the pending ReloadEnd but leaves reloading set, so a weapon hidden in
  // mid-reload asks for its reload again when it comes back.
  if (reloading)
    if (auto* ammo = GetComponent<AmmoManager>()) ammo->Reload();
  // Drops any aim zoom that SetNormalFOV left in the resting view.
  normalFOV = defaultFOV;
}

void Weapon::OnDisable() {
  // A pending MeleeHit or ReloadEnd must not arrive while the weapon is hidden.
  CancelInvoke();
  // Hidden mid-throw, the release frame never comes: the hands must be able to throw again.
  isThrowingGrenade = false;
  if (animator) {
    // Rebinding puts the animator back in its default state, so the weapon does not return halfway
    // through an attack or a reload.
    animator->Rebind();
    animator->SetEnabled(false);
    animator->SetEnabled(true);
  }
  // An interrupted reload still blocks the trigger, because Fire tests reloading as well as this
  // flag.
  canShot = true;
}

void Weapon::Fire(bool isFromShootButton) {
  GameManager* game = GameManager::GetInstance();
  if (game && game->IsUserDead) return;
  float now = engine::Time::time;
  if (weaponType == WeaponType::Melee) {
    // Blows are spaced by meleeAttackRate: with 0.4, a swing at time 2.0 refuses further ones
    // until 2.4.
    if (now < nextFireTime) return;
    if (audioSource) {
      audioSource->Stop();
      if (shotSFX) audioSource->PlayOneShot(shotSFX);
    }
    if (animator) animator->Play("Attack");
    // The damage lands meleeHitTime after the swing starts, so that it can match the moment of
    // contact in the animation.
    Invoke("MeleeHit", meleeHitTime);
    if (recoilComponent) recoilComponent->AddRecoil(recoil.x, recoil.y, recoil.z);
    nextFireTime = now + meleeAttackRate;
    return;
  }
  if (weaponType == WeaponType::Grenade) {
    // One throw at a time: the flag stays set from the trigger until ThrowGrenade releases the
    // grenade or OnDisable gives up the throw.
    if (isThrowingGrenade) return;
    if (RemoteValueFetch::GrenadesNumber > 0) {
      if (animator) animator->SetTrigger("SHOOT");
      auto* hud = UIManagerGameplay::GetInstance();
      if (hud && hud->GrenadeTrajectoryLine) hud->GrenadeTrajectoryLine->SetActive(false);
      if (auto* ammo = GetComponent<AmmoManager>()) ammo->GrenadeThrown();
      isThrowingGrenade = true;
    } else if (auto* weapons = WeaponSwitch::GetInstance();
               weapons && weapons->WeaponButtons.size() > kGrenadeButton &&
               weapons->WeaponButtons[kGrenadeButton]) {
      // A pull with no grenades left starts no throw and just disables the grenade button.
      weapons->WeaponButtons[kGrenadeButton]->interactable = false;
    }
    return;
  }
  // A refused pull changes nothing, so the waiting time still counts from the last accepted shot.
  if (now < nextFireTime || reloading || !canShot) return;
  // Auto-shoot calls go through the snap check every time, the shoot button just in safeguard
  // mode. It comes before LaunchBullet because that method reads the camera's pose.
  if (!isFromShootButton || _isSafeGuardMode)
    if (auto* snap = AutoShootManager::GetInstance()) snap->CheckSnapBeforeShoot();
  if (auto* ammo = GetComponent<AmmoManager>()) ammo->Shoot();
  if (auto* model = OnCurrentGun<NewGunsWeaponManager>()) model->Shoot();
  if (auto* muzzle = OnCurrentGun<WeaponsMuzzle>()) muzzle->StartMuzzle();
  LaunchBullet();
  if (recoilComponent) recoilComponent->AddRecoil(recoil.x, recoil.y, recoil.z);
  if (SettingsMainMenu::VIBRATION) VibrationManager::Vibrate(kShotBuzzMs);
  // fireRate is an interval, not a number of shots per second: with 0.1, a shot at time 5.0 blocks
  // the trigger until 5.1, which allows about ten shots a second.
  nextFireTime = now + fireRate;
}

// Takes the bullets in a ring, so the one launched longest ago is reused first. With three in the
// pool the indices run 0, 1, 2, 0, and a shot fired while all three fly takes over the oldest.
void Weapon::LaunchBullet() {
  if (projectiles.empty()) return;
  if (projectilesIndex < 0 || projectilesIndex >= static_cast<int>(projectiles.size()))
    projectilesIndex = 0;
  engine::GameObject* bullet = projectiles[static_cast<std::size_t>(projectilesIndex)].get();
  // The index moves on before the null test, so a destroyed bullet costs one shot and does not
  // block the pool at its slot.
  projectilesIndex = (projectilesIndex + 1) % static_cast<int>(projectiles.size());
  if (!bullet) return;
  engine::Camera* view = cam ? cam.get() : engine::Camera::main();
  // The bullet is placed before it is switched on, so whatever runs on activation starts from the
  // camera and not from where the last flight ended.
  if (view)
    bullet->transform()->SetPositionAndRotation(view->transform()->position(),
                                                view->transform()->rotation());
  if (bullet->activeSelf()) {
    // Still flying from its last turn: start its flight afresh from the camera.
    if (auto* b = bullet->GetComponent<BalisticProjectile>()) b->Launch();
  } else {
    bullet->SetActive(true);
  }
}

void Weapon::ApplyHit(const engine::RaycastHit& hit, engine::GameObject* bulletTransform) {
  engine::GameObject* other = hit.gameObject();
  if (!other) return;
  const std::string& tag = hit.tag();
  GameManager* game = GameManager::GetInstance();
  engine::GameObject* user = game ? game->Player.get() : nullptr;
  // Without a game manager a body shot still reaches the soldier, with a power of zero.
  int power = game ? game->_bulletPowerValue : 0;
  // The tagged collider may be a head or a limb below the controller, hence the search upwards
  // through the parents.
  MonsterController* soldier = other->GetComponentInParent<MonsterController>();
  auto* body = PlayerBoyController::GetInstance();
  if (tag == Constants::OpponentsHead || tag == Constants::OpponentsTag) {
    bool head = tag == Constants::OpponentsHead;
    // A kinematic body ignores forces, so the physics of the impact do not push the enemy about.
    if (auto* rb = hit.rigidbody()) rb->SetIsKinematic(true);
    if (body) body->EnemyHitCursor();
    // In the campaign the router receives the object that was hit; in the other modes the soldier
    // is told directly. Head shots pass no power in either case.
    if (IsCampaign()) {
      if (auto* router = CampaignModeEnemyHit::GetInstance())
        head ? router->EnemyHitOnHead(other) : router->EnemyHit(other);
    } else if (soldier) {
      head ? soldier->PlayerShutOnHead(user) : soldier->PlayerShut(static_cast<float>(power), user);
    }
    HitParticlesFXManager(hit, bulletTransform);
  } else if (tag == Constants::PlayersTag) {
    // With friendly fire off, a shot at a team mate does nothing at all, not even an effect.
    if (GameManager::IsFriendlyForeOn && soldier)
      soldier->PlayerShut(static_cast<float>(power), user);
  } else if (tag == Constants::PlayersHead) {
    if (GameManager::IsFriendlyForeOn && soldier) soldier->PlayerShutOnHead(user);
  } else if (tag == Constants::Explosive) {
    // The explosion takes its position from the object before the object is switched off.
    if (game) game->Explosion(other->transform()->position(), false);
    other->SetActive(false);
  } else if (tag == Constants::WOOD || tag == "road" || tag == "Dirt" ||
             tag == Constants::Obstacle) {
    HitParticlesFXManager(hit, bulletTransform);
  } else if (tag == Constants::METAL) {
    if (game) game->MetalHit(other->transform()->position());
    HitParticlesFXManager(hit, bulletTransform);
  } else if (tag == Constants::Concrete) {
    // Concrete is dealt with entirely here and does not pass through HitParticlesFXManager. Its
    // effect is turned towards the player's object, where that method turns it towards the camera.
    if (auto* decals = engine::FindObjectOfType<DecalsManager>())
      decals->ShowDecal(tag, hit.point, hit.normal);
    HitFXManager* fx = hitFXManager ? hitFXManager.get() : HitFXManager::GetInstance();
    if (fx && fx->objConcreteHitFX) {
      engine::ParticleSystem* ps = fx->objConcreteHitFX.get();
      ps->Stop();
      ps->transform()->SetPosition(hit.point);
      if (user) ps->transform()->LookAt(user->transform());
      ps->Play(true);
    }
  } else if (tag == "hostage") {
    if (body) body->EnemyHitCursor();
    if (auto* hostage = other->GetComponentInParent<HostessController>()) hostage->HostageShut();
    HitParticlesFXManager(hit, bulletTransform);
  }
}

// Opens the reload that ReloadEnd closes. Both flags stay against the trigger until then, and the
// loading display, the snap pause and the timer all take the same duration.
void Weapon::ReloadBegin() {
  setAim = false;
  reloading = true;
  canShot = false;
  // This must be read before the next line hides the pointer; read afterwards, it would make
  // ReloadEnd leave the pointer hidden.
  _initAimState = PointerImageManager::IsPointerShown();
  PointerImageManager::SetPointerImage(false);
  if (auto* loading = engine::FindObjectOfType<LoadingAnimatinManager>())
    loading->ShowLoadingObject(ReloadAnimationDuration, "Reloading");
  if (auto* snap = AutoShootManager::GetInstance()) snap->Reloading(ReloadAnimationDuration);
  if (useAnimator && animator) animator->Play("Reload");
  // The extra 0.15 keeps the aim button away until ReloadEnd has run: a reload of 3 seconds hides
  // it for 3.15.
  if (auto* weapons = WeaponSwitch::GetInstance())
    weapons->HideAimButtonForSeconds(ReloadAnimationDuration + 0.15f);
  if (reloadingSFX && audioSource) audioSource->PlayOneShot(reloadingSFX);
  // The timer ends the reload even when no animator is in use, so the duration should fit the
  // length of the reload clip.
  Invoke("ReloadEnd", ReloadAnimationDuration);
}

void Weapon::ReloadEnd() {
  reloading = false;
  canShot = true;
  if (auto* pointer = engine::FindObjectOfType<PointerImageManager>())
    pointer->SetPointerImage(_initAimState);
  // ReloadBegin cleared setAim, but Update copies _isAiming into it every frame, so a gun that is
  // still aimed gets its aim pose back here.
  if (setAim && useAnimator && animator) animator->SetBool("Aim", true);
  auto* hud = UIManagerGameplay::GetInstance();
  if (_isSafeGuardMode) {
    if (auto* mission = SafeGuardLevel::GetInstance()) mission->Sit(true);
    if (hud && hud->SitButton) hud->SitButton->interactable = true;
  }
  if (hud && hud->ReloadButton) hud->ReloadButton->interactable = true;
  // The count is reset at the very end, so a reload cancelled by OnDisable does not reach this
  // step.
  if (auto* ammo = GetComponent<AmmoManager>()) ammo->ResetBulletsCountAfterReload();
}

void Weapon::AimButtonPressed() {
  _isAiming = !_isAiming;
  GameManager* game = GameManager::GetInstance();
  auto* snap = AutoShootManager::GetInstance();
  auto* hud = UIManagerGameplay::GetInstance();
  // The aim state toggles for every weapon, but just a sniper counts as scoped. Aiming a rifle
  // therefore gives false here, which leaves snapping on and the zoom slider hidden.
  bool scoped = CurrentWeaponIsSniper(game) && _isAiming;
  GameManager::IsUsingScope = scoped;
  if (snap) snap->ToSnap = !scoped;
  if (hud) hud->ShowZoomSlider(scoped);
}

void Weapon::SetScopeFOVValue(float val) {
  scopeFOV = val;
  // The comparison is exact: 80 also calls Aim while a sniper scope is in use, whereas 79.9 merely
  // changes the view that ScopeStep applies.
  if (val == 80.f && GameManager::IsUsingScope && CurrentWeaponIsSniper(GameManager::GetInstance()))
    if (auto* body = PlayerBoyController::GetInstance()) body->Aim();
}

void Weapon::Update() {
  // Melee weapons and grenades leave the camera and the scope image alone.
  if (!IsGun()) return;
  setAim = _isAiming;
  ScopeStep();
}

// Delays the scope. Each unaimed frame rearms the timer with scopeTimer, and aimed frames count it
// down: with 0.2, the overlay and the narrow view appear about 0.2 seconds after aiming starts.
// With the default of 0 they come on the first aimed frame.
void Weapon::ScopeStep() {
  scopeActivateTimer -= engine::Time::deltaTime;
  if (useScope && setAim) {
    if (scopeActivateTimer <= 0.f) {
      if (scope) scope->SetActive(true);
      currentSensX = scopeSensitivityX;
      currentSensY = scopeSensitivityY;
      if (cam) cam->fieldOfView = scopeFOV;
    }
    return;
  }
  // This is written on every unscoped frame, which is how the small steps made through
  // SetNormalFOV reach the camera. A gun without a scope comes here even while aiming.
  if (cam) cam->fieldOfView = normalFOV;
  currentSensX = normalSensX;
  currentSensY = normalSensY;
  if (scope) scope->SetActive(false);
  scopeActivateTimer = scopeTimer;
}

void Weapon::ThrowGrenade() {
  // Inactive children are searched too; the shared thrower is used just when this gun has none of
  // its own.
  auto* own = GetComponentInChildren<GrenadeThrower>(true);
  ThrowGrenade(own ? own : GrenadeThrower::GetInstance());
}

void Weapon::ThrowGrenade(GrenadeThrower* thrower) {
  Debugger::Log("throwing grenade from animation");
  GameManager* game = GameManager::GetInstance();
  engine::Camera* view = engine::Camera::main();
  if (game && game->GrenadePrefab && game->Player) {
    // The grenade starts at the player's position but faces where the camera looks. Without a
    // camera it gets the identity rotation, since glm takes w first.
    engine::GameObject* grenade =
        engine::Instantiate(game->GrenadePrefab, game->Player->transform()->position(),
                            view ? view->transform()->rotation() : glm::quat(1.f, 0.f, 0.f, 0.f));
    if (thrower) thrower->ThrowTheGrenade(grenade);
  }
  // Cleared even when no grenade could be made, since Fire would otherwise refuse further throws
  // until the weapon is hidden.
  isThrowingGrenade = false;
  if (weaponManager) weaponManager->UnhideWeaponAfterGrenadeDrop();
  if (RemoteValueFetch::GrenadesNumber <= 0)
    if (auto* ammo = OnCurrentGun<AmmoManager>(); ammo && ammo->GrenadeObjectInHand)
      ammo->GrenadeObjectInHand->SetActive(false);
}

void Weapon::MeleeHit() {
  engine::Camera* view = cam ? cam.get() : engine::Camera::main();
  if (!view) return;
  glm::vec3 forward = view->transform()->forward();
  engine::RaycastHit hit;
  // The blow is a ray from the middle of the view, so a target beyond meleeAttackDistance is
  // missed and no hit sound plays.
  if (!engine::Physics::Raycast(view->transform()->position(), forward, hit, meleeAttackDistance))
    return;
  if (meleeHitFX && audioSource) audioSource->PlayOneShot(meleeHitFX);
  engine::GameObject* other = hit.gameObject();
  if (!other) return;
  if (auto* health = other->GetComponent<ObjectHealth>())
    health->health -= static_cast<float>(meleeDamagePoints);
  engine::Rigidbody* rb = hit.rigidbody();
  // The force acts at the point of contact, so a blow away from the centre of mass also spins the
  // body.
  if (rb) rb->AddForceAtPosition(forward * meleeRigidbodyHitForce, hit.point);
  if (rb && hit.tag() == "Target") {
    // A kinematic body does not respond to force, so a target held that way is released first and
    // then pushed.
    rb->SetIsKinematic(false);
    rb->AddForceAtPosition(forward * meleeRigidbodyHitForce, hit.point);
  }
}

void Weapon::PlayEmptyBulletSound() {
  if (audioSource && emptySFX) audioSource->PlayOneShot(emptySFX);
}

void Weapon::RicochetSFX() {
  if (ricochetSource) ricochetSource->Stop();
}

}  // namespace Ostrel
