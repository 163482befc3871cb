/*
 * Declares a scene component whose OpenCase returns at once while the private Release coroutine
 * carries on over later frames.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

// The prison gate: opens, then frees the hostages.
class MetalCaseController : public engine::Component {
 public:
  static engine::Ref<MetalCaseController> Instance;
  static MetalCaseController* GetInstance();

  // Start looks both up on the gate's own object.
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::AudioSource> _audioSource;

  void OnEnable() override;
  void Start() override;
  void OpenCase();

 private:
  engine::Coroutine Release();
};
