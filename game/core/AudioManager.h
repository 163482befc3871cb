#pragma once

#include <memory>
#include <string_view>
#include "engine/core/Component.h"
#include "engine/core/Object.h"
namespace engine {
class AudioClip;
class AudioSource;
}

// The gameplay sound manager.
class AudioManager : public engine::Component {
 public:
  static engine::Ref<AudioManager> Instance;
  static AudioManager* GetInstance();

  engine::Ref<engine::AudioSource> Grunt;
  engine::Ref<engine::AudioSource> MetalHit;
  void PlaySound(std::string_view /*name*/, bool /*oneShot*/) {}
  void PlayUserHitGraunt(engine::AudioSource* /*source*/) {}
  void PlayDeadGruntSound(engine::AudioSource* /*source*/) {}

  std::shared_ptr<engine::AudioClip> RewardReceived;
  std::shared_ptr<engine::AudioClip> GameCompleted;
  void PlaySoundClip(const std::shared_ptr<engine::AudioClip>& /*clip*/, bool /*playCompulsy*/) {}
  void StopAllAudiosAfterGameFinished() {}
};
