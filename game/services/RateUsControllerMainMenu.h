#pragma once

#include <string>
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

// The main menu's five-star rating panel: good ratings go to the store page, others are asked
// for a suggestion.
class RateUsControllerMainMenu : public engine::Component {
 public:
  // 1 once the player has rated, gone to the store page or declined.
  static constexpr std::string_view kRatedKey = "isgamerated";
  static constexpr std::string_view kStorePrefix = "market://details?id=";
  static constexpr float kStoreWait = 2.f;
  static constexpr float kThanksWait = 3.f;

  std::vector<engine::Ref<engine::Image>> Stars;
  std::string GreyStar, GoldStar;
  engine::Ref<engine::Button> RateUsSubmitButton, SuggestionSubmittButton;
  engine::Ref<engine::GameObject> SuggestionPanel, RateUsPanel, ThankYouObject, RateUsButton;
  engine::Ref<engine::Text> ThankYouText;
  int RatingNum = 0;

  void OnEnable() override;
  void Update() override;

  void StarClicked(int NumOfStars);
  void RateUsSubmittButtonPressed();
  void SuggestionSubmitted();
  void SuggestionNotNowPressed();

  // Stars 1 to `count` gold, the others grey.
  static void PaintStars(const std::vector<engine::Ref<engine::Image>>& stars,
                         const std::string& gold, const std::string& grey, int count);

  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine StoreSequence();
  engine::Coroutine ThanksSequence();
  void MarkRated();
};
