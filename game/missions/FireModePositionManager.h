#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// One layout of the shelter mission. Each tent spot: child 0 its camera spot, child 1 its
// glowing guide circle (hidden until the tent's guard dies).
class FireModePositionManager : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> ObjectsPOsition;
  std::vector<engine::Ref<engine::GameObject>> GuardsPositions;
  engine::Ref<engine::GameObject> PlayersInitTransform;

  // Shows tent `index`'s guide circle; an index outside the list does nothing.
  void ShowGlowCircleForGuide(int index);
};
