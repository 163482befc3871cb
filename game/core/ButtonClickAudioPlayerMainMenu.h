/*
 * Declares the menu's click player, whose two public play methods differ only in the clip they
 * pass to the private PlayClip.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The click of every menu button.
class ButtonClickAudioPlayerMainMenu : public engine::Component {
 public:
  static engine::Ref<ButtonClickAudioPlayerMainMenu> _instance;
  static ButtonClickAudioPlayerMainMenu* GetInstance();

  // Set by Start, or by PlayClip when a click arrives earlier; it stays null if the object has no
  // audio source.
  engine::Ref<engine::AudioSource> _audioSource;
  std::shared_ptr<engine::AudioClip> BuybuttonAudioclip;
  std::shared_ptr<engine::AudioClip> NormalButtonClip;

  void Awake() override;
  void Start() override;

  void PlayAudio();
  void PlayBuyButtonAudio();

  const engine::MethodTable* Methods() const override;

 private:
  void PlayClip(const std::shared_ptr<engine::AudioClip>& clip);
};
