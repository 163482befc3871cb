#pragma once

#include <vector>
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "missions/HostessController.h"

// The hostage-rescue mission.
class RescueHostessLevel : public engine::Component {
 public:
  static engine::Ref<RescueHostessLevel> Instance;
  static RescueHostessLevel* GetInstance();

  std::vector<engine::Ref<HostessController>> AllHostages;
  void GuardKilled() {}
  void OneMinuteRemaining() {}
  int TotalDeadHostages = 0;
};
