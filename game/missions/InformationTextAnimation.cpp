/*
 * Types a message picked by the saved games count each time the panel is enabled. OnEnable resets
 * the panel and starts ChooseAndType, which waits for the loader and then awaits
 * PlayTextAnimation.
 */
#include "missions/InformationTextAnimation.h"

#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "core/PlayerManagerMainMenu.h"

void InformationTextAnimation::OnEnable() {
  // Stops an earlier run, which would otherwise write to the same text as the new one.
  StopAllCoroutines();
  if (NextButton) NextButton->SetActive(false);
  if (MessageText) MessageText->text.clear();
  StartCoroutine(ChooseAndType());
}

void InformationTextAnimation::OnDisable() {
  StopAllCoroutines();
}

const std::string& InformationTextAnimation::MessageFor(std::uint32_t gamesCount) const {
  switch (gamesCount) {
    case 1:
      return _generalText;
    case 2:
      return _drumText;
    case 3:
      return _healthText;
    default:
      // Takes 0 as well as 4 and up, so a missing saved record also ends here.
      return _grendeText;
  }
}

engine::Coroutine InformationTextAnimation::ChooseAndType() {
  // The count comes from the saved record: wait while the menu is still loading it.
  for (;;) {
    auto* loader = PlayerManagerMainMenu::GetInstance();
    if (!loader || loader->IsLoaded) break;
    co_await engine::NextFrame{};
  }
  auto* player = FetchingAndUpdatingPlayerManagerMainMenu::GetInstance();
  const std::uint32_t games =
      player && player->PlayerSavedInfo ? player->PlayerSavedInfo->TotalGame : 0;
  if (WelcomeText) WelcomeText->SetActive(games == 1);
  co_await PlayTextAnimation(MessageFor(games));
}

engine::Coroutine InformationTextAnimation::PlayTextAnimation(std::string s) {
  co_await TypeMessage(s);
  if (NextButton) NextButton->SetActive(true);
  // Has no exit of its own; StopAllCoroutines in OnDisable or OnEnable ends it.
  for (;;) {
    Blink(s);
    co_await engine::WaitForSeconds{kBlinkSeconds};
  }
}
