#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// Gives its button the click of its kind, played on the menu's shared click player.
class ButtonClickSound : public engine::Component {
 public:
  enum class SoundType { normalButton = 0, FightButton = 1, RewardWin = 2, Error = 3 };
  using Clip = std::shared_ptr<engine::AudioClip>;

  engine::Ref<engine::AudioSource> _clickSound;
  Clip _normalClick, _errorSound, _fightSound, _rewardWinClip;
  SoundType ButtonType = SoundType::normalButton;

  void Start() override;

  void PlayNormalClick();
  void PlayFightClick();
  void PlayRewardWinClick();
  void PlayErrorClick();

  const engine::MethodTable* Methods() const override;

 private:
  void PlayClick(const Clip& clip, float volumeFactor);
};
