#pragma once

#include <vector>
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The sniper mission.
class SniperLevelManager : public engine::Component {
 public:
  static engine::Ref<SniperLevelManager> Instance;
  static SniperLevelManager* GetInstance();

  std::vector<engine::Ref<engine::GameObject>> AllBots;
};
