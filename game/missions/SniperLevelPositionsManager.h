#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class SourceAndDestinationCoordinates;

// One layout of the sniper mission: where the user stands and the bots' patrol routes.
class SniperLevelPositionsManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> PlayersPosition;
  std::vector<engine::Ref<SourceAndDestinationCoordinates>> SourceAndDestinations;
};
