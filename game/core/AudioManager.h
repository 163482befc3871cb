/*
 * Declares the shared gameplay sound component, reached through GetInstance. Sources are held as
 * engine references and the footstep clips by shared ownership; both audio classes are only
 * forward declared, so code that uses them must include their headers.
 */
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
  std::shared_ptr<engine::AudioClip> Footstep1, Footstep2;
  void PlaySound(std::string_view /*name*/, bool /*oneShot*/) {}
  void Announce(std::string_view /*type*/) {}
  void PlayUserHitGraunt(engine::AudioSource* /*source*/) {}
  void PlayDeadGruntSound(engine::AudioSource* /*source*/) {}
};
