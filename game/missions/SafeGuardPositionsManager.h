#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class SourceAndDestinationCoordinates;

// One layout of the safeguard mission: the user's post and the attackers' routes.
class SafeGuardPositionsManager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> PlayersInitPosition;
  std::vector<engine::Ref<SourceAndDestinationCoordinates>> SourcesAndDestination;
};
