#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "services/RewardCallbackData.h"

namespace engine {
class GameObject;
}  // namespace engine

// Doubling the match's rewards by a rewarded video.
class GamePlayAdRewardManager : public engine::Component {
 public:
  static engine::Ref<GamePlayAdRewardManager> Instance;
  static GamePlayAdRewardManager* GetInstance();

  static constexpr float kNoVideoPanelSeconds = 3.f;

  engine::Ref<engine::GameObject> AchievementAdRewardPanel;
  engine::Ref<engine::GameObject> AdNotAvailable;

  void ViewAdForRewardDouble();
  void NoAdsOkayButtonPressed();
  // The video's outcome; ignored once the rewards screen has continued.
  void AdViewedForRewardDouble(Zelkora::AdManager::RewardCallbackData result);
  void SetAdsNotAvailableFalse();
  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine HideNoVideoPanelThenContinue();
};
