#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The match end; so far it only counts the calls that end a campaign level.
class GameFinishedManager : public engine::Component {
 public:
  static engine::Ref<GameFinishedManager> Instance;
  static GameFinishedManager* GetInstance();

  int LifeFinishedCalls = 0;
  int LevelCompletedCalls = 0;

  void LifeFinished() { ++LifeFinishedCalls; }
  void LevelCompleted() { ++LevelCompletedCalls; }
};
