#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// A target bot of the sniper mission.
class SniperLevelBotsManager : public engine::Component {
 public:
  void BotHit(bool /*isheadshot*/) {}
  // Counted until the near-miss pause comes with the mission.
  int NearMisses = 0;
  void BulletMissed() { ++NearMisses; }
  void ResumeWalking() { ++NearMisses; }
};
