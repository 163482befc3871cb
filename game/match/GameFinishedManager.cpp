#include "match/GameFinishedManager.h"

#include "engine/Engine.h"

engine::Ref<GameFinishedManager> GameFinishedManager::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { GameFinishedManager::Instance = nullptr; });
}  // namespace

GameFinishedManager* GameFinishedManager::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<GameFinishedManager>();
  return Instance.get();
}
