/*
 * Turns on the later story whenever its object is enabled, and reveals the skip button when the
 * animation calls ShowSkipButton by name.
 */
#include "missions/StoryModeFirstOrLaterManager.h"

#include "engine/Engine.h"

void StoryModeFirstOrLaterManager::OnEnable() {
  if (LaterStory) LaterStory->SetActive(true);
}

void StoryModeFirstOrLaterManager::ShowSkipButton() {
  if (SkipButton) SkipButton->SetActive(true);
}

const engine::MethodTable* StoryModeFirstOrLaterManager::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable().Add("ShowSkipButton", &StoryModeFirstOrLaterManager::ShowSkipButton);
  return &table;
}
