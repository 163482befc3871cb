#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "missions/HostessPositionsList.h"

// The map's hostage position sets (children, inactive until one is chosen).
class HostessLevelPositions : public engine::Component {
 public:
  static engine::Ref<HostessLevelPositions> Instance;
  static HostessLevelPositions* GetInstance();

  std::vector<engine::Ref<HostessPositionsList>> HostessPositions;
  // The chosen set's rescue point.
  engine::Ref<engine::GameObject> _destinationObject;
  // The level's set, shown; null when the map has none.
  HostessPositionsList* GetAPosition();
};
