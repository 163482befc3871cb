/*
 * Finds the shared level table on first demand and turns level numbers into list positions.
 */
#include "frontend/LevelsListManager.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "match/LevelDetailsForCampaign.h"

engine::Ref<LevelsListManager> LevelsListManager::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { LevelsListManager::Instance = nullptr; });
}

LevelsListManager* LevelsListManager::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<LevelsListManager>();
  return Instance.get();
}

LevelDetailsForCampaign* LevelsListManager::LevelAt(int number) const {
  // With 50 records, level 1 reads position 0 and level 50 position 49; 0 and 51 give null.
  if (number < 1 || number > static_cast<int>(LevelsList.size())) return nullptr;
  return LevelsList[number - 1].get();
}
