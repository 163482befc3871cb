#include "match/LevelDifficultyManager.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<LevelDifficultyManager> LevelDifficultyManager::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { LevelDifficultyManager::Instance = nullptr; });
}  // namespace

LevelDifficultyManager* LevelDifficultyManager::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<LevelDifficultyManager>();
  return Instance.get();
}
