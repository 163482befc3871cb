#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The first sniper level's guided steps; so far only the calls other screens make.
class SniperFirstLevelTutorials : public engine::Component {
 public:
  void ZoomSliderMovedDuringTutorial() {}
  void TutorialModeAimPressed() {}
  void FirstEnemyKilled() {}
};
