#include "missions/StoryModeManager.h"

#include "engine/Engine.h"
#include "match/StartGamePlayManager.h"

engine::Ref<StoryModeManager> StoryModeManager::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { StoryModeManager::Instance = nullptr; });
}  // namespace

StoryModeManager* StoryModeManager::GetInstance() {
  return engine::CachedInstance(Instance);
}

void StoryModeManager::StartGamePressed() {
  StartGamePlayManager::WaitForGameToStart = false;
  gameObject()->SetActive(false);
}

const engine::MethodTable* StoryModeManager::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable().Add("StartGamePressed", &StoryModeManager::StartGamePressed);
  return &table;
}
