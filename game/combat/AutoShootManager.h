#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

// The auto-shoot and aim snap.
class AutoShootManager : public engine::Component {
 public:
  // Whether the user's shots may go now (off during a switch and a jump).
  static bool ToShoot;
  // The player's auto-fire choice for this match.
  static bool AutoShootMode;

  bool ToSnap = true;
  engine::Ref<engine::Transform> MainCameraTransform;

  void CheckSnapBeforeShoot() {}
  void Reloading(float /*duration*/) {}
  void ScreenMoveStarted() {}
  void ScreenMoveEnded() {}
};
