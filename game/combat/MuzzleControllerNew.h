#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

// A gun's muzzle flash, switched on by each shot: the flashes and the heat show for 0.05 s,
// a puff of smoke follows, and the muzzle switches itself off 0.03 s later.
class MuzzleControllerNew : public engine::Component {
 public:
  static constexpr float kFlashSeconds = 0.05f;
  static constexpr float kTailSeconds = 0.03f;

  engine::Ref<engine::GameObject> MuzzleFlash1, MuzzleFlash2, heatDistortion;
  engine::Ref<engine::ParticleSystem> Smoke;

  void OnEnable() override;

 private:
  void ShowFlash(bool on);
  engine::Coroutine Flash();
};
