#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class SourceAndDestinationCoordinates;
namespace engine {
class GameObject;
}

// The safeguard mission: where its attackers come from.
class SafeGuardLevel : public engine::Component {
 public:
  static engine::Ref<SafeGuardLevel> Instance;
  static SafeGuardLevel* GetInstance();
  void Sit(bool /*sit*/) {}

  // Where the user stands at the start and after a respawn.
  engine::Ref<engine::GameObject> InitialPlayersPosition;

  // Null when the mission has no point of its own for the next attacker.
  SourceAndDestinationCoordinates* GetNextCoordinateForEnemy() { return nullptr; }
};
