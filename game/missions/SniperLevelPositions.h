#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "missions/SniperLevelPositionsManager.h"

// The map's sniper position sets (children, inactive until one is chosen).
class SniperLevelPositions : public engine::Component {
 public:
  static engine::Ref<SniperLevelPositions> Instance;
  static SniperLevelPositions* GetInstance();

  std::vector<engine::Ref<SniperLevelPositionsManager>> Positions;

  // The level's set, shown; null when the map has none.
  SniperLevelPositionsManager* GetAPosition();
};
