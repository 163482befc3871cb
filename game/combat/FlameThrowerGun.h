#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class AudioSource;
class Button;
class ParticleSystem;
class Slider;
}  // namespace engine

// The fire mission's flame-thrower gun: one press throws a 5 s flame that sets tents ahead
// burning, then the gun refills for 5 s.
class FlameThrowerGun : public engine::Component {
 public:
  static constexpr float kBurst = 5.f;
  static constexpr float kRefill = 5.f;
  static constexpr float kRange = 15.f;
  // Every layer but 2, 19 and 24.
  static constexpr std::uint32_t kFlameMask = 0xFEF7FFFBu;

  static engine::Ref<FlameThrowerGun> Instance;
  static FlameThrowerGun* GetInstance();

  engine::Ref<engine::ParticleSystem> FlameParticle;
  engine::Ref<engine::Slider> RefillingSlider;
  engine::Ref<engine::GameObject> ShootButton;
  engine::Ref<engine::Button> FireButton;
  engine::Ref<engine::AudioSource> _thisAudioSource;
  // The flare of the flame (its object on while the flame burns).
  engine::Ref<engine::GameObject> FlameFlare;
  engine::Ref<engine::GameObject> ReloadButton;
  bool _isrefilling = false;
  bool _initialRelaodButtonState = false;
  bool _isFiring = false;
  engine::RaycastHit _hit;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FireFlameButtonPressed();
  void StopFlame();
  engine::Coroutine RefillTheGun(float t);
  engine::Coroutine StopFlameAfterTime(float t);
  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine Refill();
};
