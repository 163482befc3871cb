#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "match/LevelDetailsForCampaign.h"

// The campaign level being played; its statics carry the level into the match.
class LevelDesigner : public engine::Component {
 public:
  static engine::Ref<LevelDetailsForCampaign> CurrentLevelDetails;
  // Keeps the last campaign level's type in a team match too: test the game mode first.
  static std::string CurrentLevelType;
  static int CurrentLevelNumberValue;
};
