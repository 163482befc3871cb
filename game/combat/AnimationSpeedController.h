#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/presentation/Animator.h"

// Starts its animator `DelayTime` seconds late, at `Speed`.
class AnimationSpeedController : public engine::Component {
 public:
  engine::Ref<engine::Animator> _animator;
  float DelayTime = 0.f;
  float Speed = 1.f;

  void Start() override;

 private:
  engine::Coroutine SwitchOnLater();
};
