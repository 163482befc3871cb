/*
 * Runs a timed progress overlay as a coroutine. ShowLoadingObject starts Overlay unless one is
 * showing; Overlay sets the showing mark, advances the circle each frame, then hides the object
 * and clears the mark.
 */
#include "match/LoadingAnimatinManager.h"

#include <algorithm>

#include "core/CountryToLanguageMapper.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

engine::Ref<LoadingAnimatinManager> LoadingAnimatinManager::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { LoadingAnimatinManager::Instance = nullptr; });
}  // namespace

void LoadingAnimatinManager::Start() {
  Instance = this;
}

void LoadingAnimatinManager::OnDisable() {
  showingLoadingObject = false;
  if (LoadingObject) LoadingObject->SetActive(false);
}

void LoadingAnimatinManager::ShowLoadingObject(float totalTime, const std::string& thistext) {
  if (showingLoadingObject || !isActiveAndEnabled()) return;
  StartCoroutine(Overlay(totalTime, thistext));
}

// The text is taken by value because the coroutine outlives the call; a reference could dangle
// after the first wait.
engine::Coroutine LoadingAnimatinManager::Overlay(float totalTime, std::string thistext) {
  float t = 0.f;
  if (LoadingObject) LoadingObject->SetActive(true);
  // Hidden first, so a run with "none" does not show the previous run's message.
  if (MessageText) MessageText->gameObject()->SetActive(false);
  if (PercentageText) PercentageText->text = "0%";
  showingLoadingObject = true;
  if (thistext != "none" && MessageText) {
    MessageText->gameObject()->SetActive(true);
    MessageText->text = CountryToLanguageMapper::Localized(thistext);
  }
  // A total of zero or less skips the loop, and with it the division, so the overlay closes at
  // once.
  while (t < totalTime) {
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime;
    // The last frame overshoots the total; the circle never shows more than full.
    float done = std::min(t / totalTime, 1.f);
    int p = static_cast<int>(done * 100.f);
    // The text changes only on multiples of five, and a frame may jump over one: going from 38 to
    // 42 keeps the older text. The final frame is clamped to 100, so it is written.
    if (p % 5 == 0 && PercentageText) PercentageText->text = std::to_string(p) + "%";
    if (LoadingCircleImage) LoadingCircleImage->SetFillAmount(done);
  }
  showingLoadingObject = false;
  if (LoadingObject) LoadingObject->SetActive(false);
}
