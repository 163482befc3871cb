#include "missions/LaterStoryManager.h"

#include "engine/Engine.h"
#include "match/StartGamePlayManager.h"
#include "missions/StoryModeManager.h"

void LaterStoryManager::StartGame() {
  // The card sits inside the briefing; without one in the scene the gate still opens.
  if (StoryModeManager* briefing = StoryModeManager::GetInstance())
    briefing->StartGamePressed();
  else
    StartGamePlayManager::WaitForGameToStart = false;
}

const engine::MethodTable* LaterStoryManager::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable().Add("StartGame", &LaterStoryManager::StartGame);
  return &table;
}
