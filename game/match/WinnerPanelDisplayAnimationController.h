/*
 * Offers three parameterless sound methods, found by name through Methods(), that share
 * WinnerAudioPlayer.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The scoreboard animation's sounds, called by its animation events.
class WinnerPanelDisplayAnimationController : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> WinnerAudioPlayer;
  std::shared_ptr<engine::AudioClip> DataShowTick, Explosion, SwoosSound;

  void PlayStrikeSound();
  void PlaySwoosSound();
  void DataShowText();
  const engine::MethodTable* Methods() const override;

 private:
  // Does nothing when the source or the clip is missing, so a sound left unassigned is simply
  // silent.
  void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip, float volume);
};
