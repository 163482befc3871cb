#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The auto-shoot and aim snap.
class AutoShootManager : public engine::Component {
 public:
  inline static bool ToShoot = false;
  bool ToSnap = true;

  void CheckSnapBeforeShoot() {}
  void Reloading(float /*duration*/) {}
};
