#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class ParticleSystem;
class Transform;
}  // namespace engine

// The soldier figure of the burn view: each press of the fire button throws a 5 s flame that
// sets a tent ahead burning.
class ThirdPersonSoldierManager : public engine::Component {
 public:
  static constexpr float kFlameTime = 5.f;
  static constexpr float kRange = 35.f;
  static constexpr float kRefuelTime = 4.f;
  static constexpr float kGroundProbe = 10.f;
  // Every layer but 2 (no ray), 19 and 24 (the snap boxes).
  static constexpr std::uint32_t kFlameMask = ~((1u << 2) | (1u << 19) | (1u << 24));

  engine::Ref<engine::ParticleSystem> FlameParticle;
  engine::Ref<engine::Animator> ThisAnimator;
  engine::Ref<engine::AudioSource> _thisAudioSource;
  std::shared_ptr<engine::AudioClip> FlameAudio, RefillingAudio;
  engine::Ref<engine::Transform> GunTip;
  // A navigation sample nothing fills: its position stays the origin.
  glm::vec3 navhit{0.f};

  void OnEnable() override;
  void Fire();
  void StopFlame();
  const engine::MethodTable* Methods() const override;
};
