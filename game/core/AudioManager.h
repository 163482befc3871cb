#pragma once

#include <memory>
#include <string_view>
#include "engine/core/Component.h"
#include "engine/core/Object.h"
namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The gameplay sound manager.
class AudioManager : public engine::Component {
 public:
  static engine::Ref<AudioManager> Instance;
  static AudioManager* GetInstance();

  engine::Ref<engine::AudioSource> Grunt;
  engine::Ref<engine::AudioSource> MetalHit;
  engine::Ref<engine::AudioSource> HeavyBreathSource;
  std::shared_ptr<engine::AudioClip> JumpSound, SniperHeavyBreath, HeartBeatClip;
  void PlaySoundClip(const std::shared_ptr<engine::AudioClip>& /*clip*/) {}
  void PlaySound(std::string_view /*name*/, bool /*oneShot*/) {}
  void PlayUserHitGraunt(engine::AudioSource* /*source*/) {}
  void PlayDeadGruntSound(engine::AudioSource* /*source*/) {}
};
