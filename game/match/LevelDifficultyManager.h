#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The campaign level's difficulty values.
class LevelDifficultyManager : public engine::Component {
 public:
  static engine::Ref<LevelDifficultyManager> Instance;
  static LevelDifficultyManager* GetInstance();

  int NumberOfEnemies = 0;
  float OpponentsSpeed = 0.f;
  float Visibility = 0.f;
};
