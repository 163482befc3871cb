/*
 * Runs the main menu's rating panel, which opens when its object is activated and closes by
 * deactivating it. OnEnable resets the panel, StarClicked keeps the rating, and submitting leads
 * to the store from four stars or to the suggestion panel from one to three. Both routes, when
 * completed, call MarkRated and then close the object. PaintStars and the key and store constants
 * also serve RateUsController.
 */
#include "services/RateUsControllerMainMenu.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void RateUsControllerMainMenu::PaintStars(const std::vector<engine::Ref<engine::Image>>& stars,
                                          const std::string& gold, const std::string& grey,
                                          int count) {
  // Images before count turn gold and the rest grey: with five stars and count 3, indexes 0 to 2
  // are gold and 3 and 4 grey. Count 0 greys them all, and empty references are skipped.
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (stars[i]) stars[i]->sprite = static_cast<int>(i) < count ? gold : grey;
}

void RateUsControllerMainMenu::OnEnable() {
  // Runs on every activation, so a panel closed halfway opens again without the old rating or a
  // leftover thank-you text.
  Show(SuggestionPanel, false);
  Show(ThankYouObject, false);
  Show(RateUsPanel, true);
  RatingNum = 0;
  PaintStars(Stars, GoldStar, GreyStar, 0);
  if (RateUsSubmitButton) RateUsSubmitButton->interactable = false;
}

void RateUsControllerMainMenu::Update() {
  // Escape closes the panel without calling MarkRated.
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) gameObject()->SetActive(false);
}

void RateUsControllerMainMenu::StarClicked(int NumOfStars) {
  PaintStars(Stars, GoldStar, GreyStar, NumOfStars);
  RatingNum = NumOfStars;
  if (RateUsSubmitButton) RateUsSubmitButton->interactable = true;
}

void RateUsControllerMainMenu::MarkRated() {
  engine::Prefs::SetInt(kRatedKey, 1);
  // The entry button goes at once, together with the stored key.
  Show(RateUsButton, false);
}

void RateUsControllerMainMenu::RateUsSubmittButtonPressed() {
  Show(RateUsPanel, false);
  if (RatingNum >= 4) {
    if (ThankYouText) ThankYouText->text = "Please help us by rating on playstore.";
    Show(ThankYouObject, true);
    StartCoroutine(StoreSequence());
  } else if (RatingNum >= 1) {
    Show(SuggestionPanel, true);
  } else {
    SuggestionNotNowPressed();
  }
}

engine::Coroutine RateUsControllerMainMenu::StoreSequence() {
  // Marked before the wait, so leaving during it still counts; ThanksSequence marks only after its
  // wait.
  MarkRated();
  co_await engine::WaitForSeconds{kStoreWait};
  Show(ThankYouObject, false);
  engine::Application::OpenURL(std::string(kStorePrefix) + engine::Application::identifier());
  // The object is closed last, once the wait is over and the store page has been requested.
  gameObject()->SetActive(false);
}

void RateUsControllerMainMenu::SuggestionNotNowPressed() {
  Show(SuggestionPanel, false);
  MarkRated();
  gameObject()->SetActive(false);
}

void RateUsControllerMainMenu::SuggestionSubmitted() {
  Show(SuggestionPanel, false);
  if (ThankYouText) ThankYouText->text = "Thank you for your feedback. :)";
  Show(ThankYouObject, true);
  StartCoroutine(ThanksSequence());
}

engine::Coroutine RateUsControllerMainMenu::ThanksSequence() {
  co_await engine::WaitForSeconds{kThanksWait};
  Show(ThankYouObject, false);
  MarkRated();
  gameObject()->SetActive(false);
}

const engine::MethodTable* RateUsControllerMainMenu::Methods() const {
  using R = RateUsControllerMainMenu;
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("StarClicked", &R::StarClicked)
          .Add("RateUsSubmittButtonPressed", &R::RateUsSubmittButtonPressed)
          .Add("SuggestionSubmitted", &R::SuggestionSubmitted)
          .Add("SuggestionNotNowPressed", &R::SuggestionNotNowPressed);
  return &table;
}
