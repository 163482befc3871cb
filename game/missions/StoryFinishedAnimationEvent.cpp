/*
 * Forwards the end of a story animation to the briefing, found by method name through the table;
 * without a briefing the event does nothing.
 */
#include "missions/StoryFinishedAnimationEvent.h"

#include "engine/Engine.h"
#include "missions/StoryModeManager.h"

void StoryFinishedAnimationEvent::AnimationFinished() {
  if (StoryModeManager* briefing = StoryModeManager::GetInstance()) briefing->StartGamePressed();
}

const engine::MethodTable* StoryFinishedAnimationEvent::Methods() const {
  static const engine::MethodTable table = engine::MethodTable().Add(
      "AnimationFinished", &StoryFinishedAnimationEvent::AnimationFinished);
  return &table;
}
