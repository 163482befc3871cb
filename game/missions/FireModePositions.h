#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "missions/FireModePositionManager.h"

// The map's shelter position sets (children, inactive until one is chosen).
class FireModePositions : public engine::Component {
 public:
  static engine::Ref<FireModePositions> Instance;
  static FireModePositions* GetInstance();

  std::vector<engine::Ref<FireModePositionManager>> PositionsList;
  void Start() override;
  // The level's set, shown; null when the map has none.
  FireModePositionManager* GetAPosition();
};
