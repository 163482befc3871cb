/*
 * Runs the rating panel in a match and takes the player on to the next scene. The chosen star sets
 * RatingNum, and submitting leads to the store from four stars, to the suggestion panel from one
 * to three, and otherwise to the not-now exit. The routes meet in Leave, which acts once, so a
 * late press or a waiting coroutine cannot load a second scene. The stored rated key is shared
 * with RateUsControllerMainMenu.
 */
#include "services/RateUsController.h"

#include <string>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/storage/Prefs.h"
#include "frontend/FourVsFourUnlockedPanel.h"
#include "match/GameComponentsDoNotDestroy.h"
#include "services/RateUsControllerMainMenu.h"

engine::Ref<RateUsController> RateUsController::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { RateUsController::Instance = nullptr; });

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
void Rated() {
  engine::Prefs::SetInt(RateUsControllerMainMenu::kRatedKey, 1);
}
}  // namespace

RateUsController* RateUsController::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<RateUsController>();
  return Instance.get();
}

void RateUsController::Awake() {
  Instance = this;
}

void RateUsController::Start() {
  // Submit stays disabled until a star or the don't-ask-again tick enables it.
  Show(DontAskAgainTick, false);
  if (RateUsSubmitButton) RateUsSubmitButton->interactable = false;
}

void RateUsController::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void RateUsController::Leave(std::string_view scene) {
  // The flag is never cleared, so the first scene asked for wins. The root object is destroyed
  // along with the scene change, so it does not go on into the next scene.
  if (_left) return;
  _left = true;
  if (auto* root = GameComponentsDoNotDestroy::GetInstance()) engine::Destroy(root->gameObject());
  engine::SceneManager::LoadScene(scene);
}

void RateUsController::CheckForRateUs() {
  if (_left) return;
  // The unlock flag is used up here, so the detour to the main menu happens once per unlock. A
  // call after leaving returns above and does not consume it.
  if (FourVsFourUnlockedPanel::FourVs4JustUnlocked) {
    FourVsFourUnlockedPanel::FourVs4JustUnlocked = false;
    Leave(Constants::MainMenuScene);
    return;
  }
  Leave(Constants::GameStarterScene);
}

void RateUsController::StarClicked(int NumOfStars) {
  RateUsControllerMainMenu::PaintStars(Stars, GoldStar, GreyStar, NumOfStars);
  // Stars can be clicked again before submitting; the last click counts.
  RatingNum = NumOfStars;
  if (RateUsSubmitButton) RateUsSubmitButton->interactable = true;
  if (MayBeLaterButton) MayBeLaterButton->gameObject()->SetActive(false);
}

void RateUsController::RateUsSubmittButtonPressed() {
  // The waits below are game seconds: a paused match must not hold the panel.
  engine::Time::timeScale = 1.f;
  Show(RateUsPanel, false);
  if (RatingNum >= 4) {
    if (ThankYouText) ThankYouText->text = "Please help us by rating on playstore.";
    Show(ThankYouObject, true);
    StartCoroutine(StoreSequence());
  } else if (RatingNum >= 1) {
    Show(SuggestionPanel, true);
  } else {
    // Reached with no star chosen, which is possible because the don't-ask-again tick enables
    // submit too.
    SuggestionNotNowPressed();
  }
  // Needed for one to three stars: that branch only opens the suggestion panel, so the tick is
  // saved here even if the game is closed before an answer.
  if (dontAskAgainBool) Rated();
}

engine::Coroutine RateUsController::StoreSequence() {
  // Stored before the wait, so closing the game during those two seconds still counts as rated.
  Rated();
  co_await engine::WaitForSeconds{kStoreWait};
  Show(ThankYouObject, false);
  engine::Application::OpenURL(std::string(RateUsControllerMainMenu::kStorePrefix) +
                               engine::Application::identifier());
  Leave(Constants::GameStarterScene);
}

void RateUsController::SuggestionNotNowPressed() {
  Show(SuggestionPanel, false);
  Rated();
  Leave(Constants::GameStarterScene);
}

void RateUsController::DontAskAgainPressed() {
  dontAskAgainBool = !dontAskAgainBool;
  Show(DontAskAgainTick, dontAskAgainBool);
  if (RateUsSubmitButton) RateUsSubmitButton->interactable = true;
}

void RateUsController::RateUsNotNowPressed() {
  // Unlike the suggestion panel's not-now, this one stores the rated key only when the tick is
  // set.
  if (dontAskAgainBool) Rated();
  Leave(Constants::GameStarterScene);
}

void RateUsController::SuggestionSubmitted() {
  engine::Time::timeScale = 1.f;
  Show(SuggestionPanel, false);
  if (ThankYouText) ThankYouText->text = "Thank you for your feedback. :)";
  Show(ThankYouObject, true);
  StartCoroutine(ThanksSequence());
}

engine::Coroutine RateUsController::ThanksSequence() {
  co_await engine::WaitForSeconds{kThanksWait};
  Show(ThankYouObject, false);
  Rated();
  Leave(Constants::GameStarterScene);
}

const engine::MethodTable* RateUsController::Methods() const {
  using R = RateUsController;
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("StarClicked", &R::StarClicked)
          .Add("RateUsSubmittButtonPressed", &R::RateUsSubmittButtonPressed)
          .Add("SuggestionSubmitted", &R::SuggestionSubmitted)
          .Add("SuggestionNotNowPressed", &R::SuggestionNotNowPressed)
          .Add("DontAskAgainPressed", &R::DontAskAgainPressed)
          .Add("RateUsNotNowPressed", &R::RateUsNotNowPressed)
          .Add("CheckForRateUs", &R::CheckForRateUs);
  return &table;
}
