#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace Zelkora::FPS::Weapons {

// The arms-and-gun animator of one gun (or of the grenade hands): a few triggers and flags, the
// walk-to-run blend with hysteresis, and the aim toggle with its short field-of-view ramp.
class WeaponAnimationManager : public engine::Component {
 public:
  static const int Shoot_Param, Aim_Param, Show_Param, Reload_Param, Hide_Param, Walk_Param,
      Run_Param, Idle_Param, View_Weapon_Param, Get_Param, Dry_Fire_Param, Movement_Value_Param,
      Walk_Run_Idle_Param, Jump_Param, Grenade_Throw_Param;
  static constexpr const char* Reset_Param = "RESET";

  static constexpr float kRunFrom = 0.45f;
  static constexpr float kWalkFrom = 0.35f;
  static constexpr float kWalkBlend = 0.45f;
  static constexpr float kRunStep = 0.01f;
  static constexpr float kWalkStep = 0.035f;
  static constexpr int kAimZoomFrames = 10;
  static constexpr float kAimZoomStep = 1.5f;

  engine::Ref<engine::Animator> WeaponAnimator;
  bool _isAiming = false;
  bool _isRunning = false;
  float _moveSpeed = 0.f;
  engine::CoroutineHandle _speedLerpCoroutine;
  bool _isLerpingMoveSpeed = false;
  bool _isGrenade = false;

  void Shoot();
  void DryFire();
  void TurnOffDryFire();
  void Reload();
  void Show();
  void Hide();
  void Jump();
  void ThrowGrenadeTrigger();
  void AimParam(bool aiming);
  // Toggles the aim pose; whether the gun now aims.
  bool Aim();
  // `speed` is the joystick's deflection, 0..1.
  void Walk(float speed);
  void ResetAnimation();
  void Idle() {}
  void Run() {}
  void SetAimMovementAsDefaultState() {}
  void SetMovementAsDefaultState() {}

  void Awake() override;
  void OnEnable() override;

 private:
  void RestartBlend();
  engine::Coroutine LerpMoveSpeed(bool toRun);
  engine::Coroutine StartAimZoom(bool aiming);
};

}  // namespace Zelkora::FPS::Weapons
