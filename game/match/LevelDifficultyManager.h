#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class LevelDetailsForCampaign;

// The campaign level's difficulty values.
class LevelDifficultyManager : public engine::Component {
 public:
  static engine::Ref<LevelDifficultyManager> Instance;
  static LevelDifficultyManager* GetInstance();

  int NumberOfEnemies = 0;
  float OpponentsSpeed = 0.f;

  // Applying a level's values comes with the campaign difficulty.
  void SetLevelsDifficultyValues(const LevelDetailsForCampaign& /*record*/) {}
};
