#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The match scene's five-star rating panel, which also decides the scene after the post-match
// skin offer.
class RateUsController : public engine::Component {
 public:
  static constexpr float kStoreWait = 2.f;
  static constexpr float kThanksWait = 3.f;

  static engine::Ref<RateUsController> Instance;
  static RateUsController* GetInstance();

  std::vector<engine::Ref<engine::Image>> Stars;
  std::string GreyStar, GoldStar;
  engine::Ref<engine::Button> RateUsSubmitButton, SuggestionSubmittButton;
  engine::Ref<engine::GameObject> SuggestionPanel, RateUsPanel, ThankYouObject;
  engine::Ref<engine::Text> ThankYouText;
  int RatingNum = 0;
  engine::Ref<engine::Button> RateUsDontAskAgainButton, MayBeLaterButton;
  bool dontAskAgainBool = false;
  engine::Ref<engine::GameObject> DontAskAgainTick;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The way out after the skin offer: the main menu right after team matches were unlocked,
  // else "GameStarter". Only the first call leaves.
  void CheckForRateUs();

  void StarClicked(int NumOfStars);
  void RateUsSubmittButtonPressed();
  void SuggestionSubmitted();
  void SuggestionNotNowPressed();
  void DontAskAgainPressed();
  void RateUsNotNowPressed();

  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine StoreSequence();
  engine::Coroutine ThanksSequence();
  void Leave(std::string_view scene);
  bool _left = false;
};
