#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// A bot's footsteps and the thud of its fall, cued by its walk and death animations.
class SoldiersFootSterSound : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::AudioClip>> FootStepsClips;
  engine::Ref<engine::AudioSource> ThisAudioSource;
  std::shared_ptr<engine::AudioClip> BodyFallAfterDead;
  std::shared_ptr<engine::AudioClip> BodyFall2;

  void FootStepSound();
  void PlayDeadFallSound();

  const engine::MethodTable* Methods() const override;
};
