#pragma once

// Helpers shared by the soldier's source files (set-up, damage and the fight).

#include <cmath>
#include <limits>

#include "combat/MonsterController.h"
#include "core/Constants.h"
#include "engine/core/GameObject.h"
#include "match/GameModeManager.h"

namespace monster_controller {

// Seconds after a kill of the user's in which a second kill is a double kill.
inline constexpr float kDoubleKillWindow = 10.f;

// Damage is whole points, truncated toward zero; out-of-range values saturate.
inline int Truncate(float v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<float>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  if (v <= static_cast<float>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

inline bool IsTeamMatch() {
  return GameModeManager::GameMode == Constants::GameMode4vs4;
}
inline bool IsCampaign() {
  return GameModeManager::GameMode == Constants::GameModeCampaign;
}

inline MonsterController* SoldierOf(engine::GameObject* g) {
  return g ? g->GetComponent<MonsterController>() : nullptr;
}

}  // namespace monster_controller
