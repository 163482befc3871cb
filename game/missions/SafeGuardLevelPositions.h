#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "missions/SafeGuardPositionsManager.h"

// The map's safeguard position sets (children, inactive until one is chosen).
class SafeGuardLevelPositions : public engine::Component {
 public:
  static engine::Ref<SafeGuardLevelPositions> Instance;
  static SafeGuardLevelPositions* GetInstance();

  std::vector<engine::Ref<SafeGuardPositionsManager>> Positions;

  // The level's set, shown; null when the map has none.
  SafeGuardPositionsManager* GetAPosition();
};
