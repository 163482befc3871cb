/*
 * Swaps a button and a click blocker around an unlock animation. SetButtonFalse hides the button,
 * raises the blocker and plays the sound; SetButtonTrue undoes the swap and switches off this
 * component's own object. The two are reached by name through the method table.
 */
#include "frontend/RainModeUnlockedAnimationController.h"

#include "match/BeforeGameStartsSettings.h"

void RainModeUnlockedAnimationController::SetButtonFalse() {
  if (!MainButton) return;
  MainButton->SetActive(false);
  if (ClickBlockerImage) ClickBlockerImage->SetActive(true);
  if (auto* screen = BeforeGameStartsSettings::GetInstance()) screen->PlayUnlockedAnimationAudio();
}

void RainModeUnlockedAnimationController::SetButtonTrue() {
  if (!MainButton) return;
  MainButton->SetActive(true);
  if (ClickBlockerImage) ClickBlockerImage->SetActive(false);
  // Last, since it deactivates the object that this component sits on.
  gameObject()->SetActive(false);
}

const engine::MethodTable* RainModeUnlockedAnimationController::Methods() const {
  using R = RainModeUnlockedAnimationController;
  static const engine::MethodTable table = engine::MethodTable()
                                               .Add("SetButtonFalse", &R::SetButtonFalse)
                                               .Add("SetButtonTrue", &R::SetButtonTrue);
  return &table;
}
