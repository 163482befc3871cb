#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// A target bot of the sniper mission.
class SniperLevelBotsManager : public engine::Component {
 public:
  void BotHit(bool /*isheadshot*/) {}
  void BulletMissed() {}
  void ResumeWalking() {}
};
