#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class LevelDetailsForCampaign;

// The campaign level table, kept for the whole run: position = level number - 1. Only the table
// and its look-up so far; filling it from the scene comes with the level table.
class LevelsListManager : public engine::Component {
 public:
  static engine::Ref<LevelsListManager> Instance;
  static LevelsListManager* GetInstance();

  std::vector<engine::Ref<LevelDetailsForCampaign>> LevelsList;

  // The record of level `number`; null when the table has none.
  LevelDetailsForCampaign* LevelAt(int number) const;
};
