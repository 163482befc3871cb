#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The sit-to-reload pose's sound, played from its animation.
class LeanControllerAnimatorController : public engine::Component {
 public:
  std::shared_ptr<engine::AudioClip> SitAndStandSound;
  engine::Ref<engine::AudioSource> _thisAudioSource;

  void Start() override;
  void PlaySitAndStandSound();
  const engine::MethodTable* Methods() const override;
};
