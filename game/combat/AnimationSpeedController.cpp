/*
 * Holds the animator disabled through the delay, then enables it if it still exists; without one
 * nothing starts.
 */
#include "combat/AnimationSpeedController.h"

void AnimationSpeedController::Start() {
  if (!_animator) return;
  _animator->speed = Speed;
  _animator->SetEnabled(false);
  StartCoroutine(SwitchOnLater());
}

engine::Coroutine AnimationSpeedController::SwitchOnLater() {
  co_await engine::WaitForSeconds{DelayTime};
  if (_animator) _animator->SetEnabled(true);
}
