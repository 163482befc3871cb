/*
 * Feeds an animator from the weapon's actions and from the movement speed. Most actions are a
 * single trigger or flag, but two effects run over several frames as coroutines. Walk picks
 * walking or running and leaves the change of blend to LerpMoveSpeed, while Aim flips the pose and
 * starts a zoom that alters the normal field of view of an Ostrel::Weapon. The calls to the
 * animator are skipped while none is bound, yet the state kept here still changes.
 */
#include "combat/WeaponAnimationManager.h"

#include <algorithm>

#include "combat/AutoShootManager.h"
#include "combat/PointerImageManager.h"
#include "combat/Weapon.h"
#include "engine/core/GameObject.h"
#include "engine/presentation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "match/UIManagerGameplay.h"

namespace Zelkora::FPS::Weapons {

// The names are hashed once and then passed as integers. Case matters: AIM here is a different
// parameter from the Aim that Ostrel::Weapon sets.
const int WeaponAnimationManager::Shoot_Param = engine::Animator::StringToHash("SHOOT");
const int WeaponAnimationManager::Aim_Param = engine::Animator::StringToHash("AIM");
const int WeaponAnimationManager::Show_Param = engine::Animator::StringToHash("SHOW");
const int WeaponAnimationManager::Reload_Param = engine::Animator::StringToHash("RELOAD");
const int WeaponAnimationManager::Hide_Param = engine::Animator::StringToHash("HIDE");
const int WeaponAnimationManager::Walk_Param = engine::Animator::StringToHash("WALK");
const int WeaponAnimationManager::Run_Param = engine::Animator::StringToHash("RUN");
const int WeaponAnimationManager::Idle_Param = engine::Animator::StringToHash("IDLE");
const int WeaponAnimationManager::View_Weapon_Param = engine::Animator::StringToHash("VIEW_WEAPON");
const int WeaponAnimationManager::Get_Param = engine::Animator::StringToHash("GET");
const int WeaponAnimationManager::Dry_Fire_Param = engine::Animator::StringToHash("DRY_FIRE");
const int WeaponAnimationManager::Movement_Value_Param =
    engine::Animator::StringToHash("MOVEMENT_VALUE");
const int WeaponAnimationManager::Walk_Run_Idle_Param =
    engine::Animator::StringToHash("WALK_RUN_IDLE");
const int WeaponAnimationManager::Jump_Param = engine::Animator::StringToHash("JUMP");
const int WeaponAnimationManager::Grenade_Throw_Param =
    engine::Animator::StringToHash("GRENADE_THROW");

void WeaponAnimationManager::Awake() {
  // The grenade hands keep their animator further down, so the first child that holds one wins,
  // even if it is inactive.
  if (_isGrenade) {
    for (engine::Transform* child : transform()->children())
      if (auto* a = child->gameObject()->GetComponentInChildren<engine::Animator>(true)) {
        WeaponAnimator = a;
        break;
      }
  } else {
    WeaponAnimator = GetComponent<engine::Animator>();
  }
}

void WeaponAnimationManager::OnEnable() {
  // An animator can lose its parameters while its object is off, so the aim flag kept here is sent
  // again.
  if (!_isGrenade) AimParam(_isAiming);
}

void WeaponAnimationManager::Shoot() {
  if (WeaponAnimator) WeaponAnimator->SetTrigger(Shoot_Param);
}

void WeaponAnimationManager::DryFire() {
  if (!WeaponAnimator) return;
  // The flag goes first so that the shot transition already sees it; it stays set until
  // TurnOffDryFire.
  WeaponAnimator->SetBool(Dry_Fire_Param, true);
  Shoot();
}

void WeaponAnimationManager::TurnOffDryFire() {
  if (WeaponAnimator) WeaponAnimator->SetBool(Dry_Fire_Param, false);
}

void WeaponAnimationManager::Reload() {
  if (WeaponAnimator) WeaponAnimator->SetTrigger(Reload_Param);
}

void WeaponAnimationManager::Show() {
  if (WeaponAnimator) WeaponAnimator->SetTrigger(Show_Param);
}

void WeaponAnimationManager::Hide() {
  if (WeaponAnimator) WeaponAnimator->SetTrigger(Hide_Param);
}

void WeaponAnimationManager::Jump() {
  if (WeaponAnimator) WeaponAnimator->SetTrigger(Jump_Param);
}

void WeaponAnimationManager::ThrowGrenadeTrigger() {
  if (WeaponAnimator) WeaponAnimator->SetTrigger(Grenade_Throw_Param);
}

void WeaponAnimationManager::ResetAnimation() {
  if (WeaponAnimator) WeaponAnimator->SetTrigger(Reset_Param);
}

void WeaponAnimationManager::AimParam(bool aiming) {
  if (WeaponAnimator) WeaponAnimator->SetBool(Aim_Param, aiming);
}

bool WeaponAnimationManager::Aim() {
  _isAiming = !_isAiming;
  AimParam(_isAiming);
  if (auto* snap = AutoShootManager::GetInstance(); snap && snap->Cursor)
    snap->Cursor->SetEnabled(!_isAiming);
  PointerImageManager::SetPointerImage(!_isAiming);
  StartCoroutine(StartAimZoom(_isAiming));
  return _isAiming;
}

engine::Coroutine WeaponAnimationManager::StartAimZoom(bool aiming) {
  engine::Ref<engine::Button> button;
  if (auto* hud = UIManagerGameplay::GetInstance()) button = hud->AimButton;
  // The button is locked during the zoom so that a second press cannot start an opposite one on
  // top of it. Its earlier state is put back afterwards, so a button that was already disabled
  // stays disabled.
  bool wasInteractable = button ? button->interactable : true;
  if (button) button->interactable = false;
  engine::Ref<Ostrel::Weapon> gun = GetComponentInParent<Ostrel::Weapon>();
  if (!gun) gun = GetComponentInChildren<Ostrel::Weapon>(true);
  // Ten steps of 1.5 make 15 degrees: aiming takes a view of 60 down to 45, and leaving the aim
  // adds the same amount back. The pace follows the frame rate.
  for (int i = 0; i < kAimZoomFrames; ++i) {
    if (gun) gun->SetNormalFOV(gun->GetNormalFOV() + (aiming ? -kAimZoomStep : kAimZoomStep));
    co_await engine::NextFrame{};
  }
  if (button) button->interactable = wasInteractable;
}

// Two thresholds keep the gait from flickering: running starts at 0.45 and ends at 0.35, so a
// speed of 0.4 keeps whichever gait is in force.
void WeaponAnimationManager::Walk(float speed) {
  if (!_isRunning && speed >= kRunFrom) {
    _isRunning = true;
    RestartBlend();
  } else if (_isRunning && speed <= kWalkFrom) {
    _isRunning = false;
    RestartBlend();
  } else if (!_isLerpingMoveSpeed) {
    // With no ramp in progress the blend jumps straight to its resting value: 1 for running, 0.45
    // for any walking speed, 0 for an exact standstill.
    _moveSpeed = _isRunning ? 1.f : (speed == 0.f ? 0.f : kWalkBlend);
  }
  if (WeaponAnimator) WeaponAnimator->SetFloat(Movement_Value_Param, _moveSpeed);
}

void WeaponAnimationManager::RestartBlend() {
  StopCoroutine(_speedLerpCoroutine);
  // A stopped coroutine does not reach its own last line, so the flag is cleared here. If the
  // object is inactive no new ramp starts, and Walk then sets the blend directly.
  _isLerpingMoveSpeed = false;
  if (gameObject()->activeInHierarchy())
    _speedLerpCoroutine = StartCoroutine(LerpMoveSpeed(_isRunning));
}

engine::Coroutine WeaponAnimationManager::LerpMoveSpeed(bool toRun) {
  _isLerpingMoveSpeed = true;
  // Going up from 0.45 to 1 takes about 55 frames. Coming down takes 16 and ends near 0.44,
  // slightly past the mark, which the next call of Walk corrects.
  if (toRun) {
    while (_moveSpeed < 1.f) {
      _moveSpeed = std::min(1.f, _moveSpeed + kRunStep);
      co_await engine::NextFrame{};
    }
  } else {
    while (_moveSpeed > kWalkBlend) {
      _moveSpeed -= kWalkStep;
      co_await engine::NextFrame{};
    }
  }
  _isLerpingMoveSpeed = false;
}

}  // namespace Zelkora::FPS::Weapons
