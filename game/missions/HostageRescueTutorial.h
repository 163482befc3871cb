#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The hostage-rescue tutorial.
class HostageRescueTutorial : public engine::Component {
 public:
  static engine::Ref<HostageRescueTutorial> Instance;
  static HostageRescueTutorial* GetInstance();

  void TutorialEnemyDied() {}
};
