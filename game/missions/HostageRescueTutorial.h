#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The hostage-rescue tutorial.
class HostageRescueTutorial : public engine::Component {
 public:
  static engine::Ref<HostageRescueTutorial> Instance;
  static HostageRescueTutorial* GetInstance();

  void TutorialEnemyDied() {}
  void ShowWayToHelicopter() {}
  // Starts the guided steps that follow the gate's opening.
  void StartPrisonGateOpened() {}
};
