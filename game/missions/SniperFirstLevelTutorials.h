#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The first sniper level's tutorial; so far only the zoom slider's notice.
class SniperFirstLevelTutorials : public engine::Component {
 public:
  void ZoomSliderMovedDuringTutorial() {}
};
