#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// One layout of the hostage mission. HostessPosition: entries 0-2 the hostages, 3 the guard.
class HostessPositionsList : public engine::Component {
 public:
  static constexpr std::size_t kSpots = 4;
  static constexpr std::size_t kGuardSpot = 3;

  std::vector<engine::Ref<engine::GameObject>> HostessPosition;
  engine::Ref<engine::GameObject> InitialPlayersPosition;
  engine::Ref<engine::GameObject> DestinationObject;
  engine::Ref<engine::GameObject> GlowObject;
  engine::Ref<engine::GameObject> RescuePointTextCanvas;
};
