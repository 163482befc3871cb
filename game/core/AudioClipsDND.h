#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The menu's shared click player and its clips.
class AudioClipsDND : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  static engine::Ref<AudioClipsDND> Instance;
  static AudioClipsDND* GetInstance();

  engine::Ref<engine::AudioSource> ButtonClickAudioSource;
  Clip NormalButtonClick, ErrorSound, FightSound, RewardWinSound, GunUpgradeClip;
};
