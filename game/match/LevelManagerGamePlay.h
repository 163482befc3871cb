#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The campaign level's counters.
class LevelManagerGamePlay : public engine::Component {
 public:
  static engine::Ref<LevelManagerGamePlay> Instance;
  // The campaign level being played.
  static int CurrentLevel;
  // Instance when set, else the component found in the scene, not stored.
  static LevelManagerGamePlay* GetInstance();

  int KillsNeededThisLevel = 0;
  int TotalPlayersInstantiated = 0;

  void AddNewKills() {}
};
