#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class LevelDetailsForCampaign;

// A level's objectives as once authored; never read.
class LevelObjectivesDetails : public engine::Component {
 public:
  engine::Ref<LevelDetailsForCampaign> lvlDetails;
  int CompleteWithInTime = 0;
};
