#pragma once

#include "engine/core/Component.h"

// Tells whether the current campaign level recommends a better gun than the one in use.
class GunUpgradeDetail : public engine::Component {
 public:
  int _myFireRate = 0;
  int UpdatedStepValue = 0;
  int _fireRateIncrement = 0;
  bool UpgradeNeeded = false;

  // `difference` = the level's recommended index minus the index in use of the recommended
  // kind; true when the gun in use is the lower. Without a current level: 0 and false.
  bool IsUpgradeNeeded(int& difference) const;
};
