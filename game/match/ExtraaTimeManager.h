#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "services/RewardCallbackData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The extra-time offer: a 6-second bar during which the player may watch a rewarded video for
// one more minute (and, in the campaign, one more life).
class ExtraaTimeManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> AdNotAvailablePanel;
  engine::Ref<engine::Button> ViewAdButton;
  engine::Ref<engine::Button> NotNowButton;
  engine::CoroutineHandle OptionTimerCoroutine;
  engine::Ref<engine::Image> TimerBarImage;
  engine::Ref<engine::Text> HeaderText;
  engine::Ref<engine::Text> OfferText;

  static constexpr float kOfferSeconds = 6.f;

  void OnEnable() override;
  void OnDisable() override;

  void AdViewPressed();
  void DontSeeAdPressed();
  void NoAdOkayButtonPressed();
  // The rewarded video's outcome. Heard only while this offer waits for an answer and the
  // match runs: a late answer after a decline or the match's end changes nothing.
  void AdViewedForTime(Zelkora::AdManager::RewardCallbackData result);

  bool IsOfferPending() const { return _offerPending; }
  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine OptionTimer();
  void Decline();
  void RestartAgents();

  bool _offerPending = false;
};
