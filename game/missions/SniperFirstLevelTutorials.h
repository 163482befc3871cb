#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The first sniper level's guided steps.
class SniperFirstLevelTutorials : public engine::Component {
 public:
  void TutorialModeAimPressed() {}
};
