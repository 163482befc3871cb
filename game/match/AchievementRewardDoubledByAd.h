#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class Text;
}  // namespace engine

// The pop-up confirming the doubled reward; its closing plays the reward clip.
class AchievementRewardDoubledByAd : public engine::Component {
 public:
  engine::Ref<engine::Text> CashText, CashDoubledText, GoldText, GoldDoubledText;
  std::shared_ptr<engine::AudioClip> RewardEarnedClip;

  void OnDisable() override;
};
