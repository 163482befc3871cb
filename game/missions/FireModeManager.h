#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The shelter-demolish mission.
class FireModeManager : public engine::Component {
 public:
  void TentGuardDied(int /*guardIndex*/) {}
};
