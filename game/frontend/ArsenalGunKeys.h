#pragma once

#include <string_view>

class PlayerPrefsValuesAll;

// One gun's stored-stat keys, authored defaults and increments, and its upgrade prices, shared by
// the arsenal and the post-game upgrade offer.
struct ArsenalGunKeys {
  static constexpr int kSteps = 3;
  static constexpr int kNoStep = 100;

  int gunId = 0;  // 12 Scar, 13 AR15, 14 sniper
  std::string_view fireRate, impact, magazineCapacity, skin, skin1Unlocked, skin2Unlocked;
  int defaultFireRate = 0, defaultImpact = 0, defaultMagazineCapacity = 0;
  int fireRateIncrement = 0, impactIncrement = 0, magazineCapacityIncrement = 0;
  int cashPrice[kSteps] = {}, goldPrice[kSteps] = {};

  // Gun type 0 Scar, 1 AR15, 2 sniper; `values` gives the defaults and increments (zeros when
  // null). False for any other type.
  static bool For(int gunType, const PlayerPrefsValuesAll* values, ArsenalGunKeys& out);
  // By ledger id 12 to 14.
  static bool ForGunId(int gunId, const PlayerPrefsValuesAll* values, ArsenalGunKeys& out);

  // The step k (0 to 3) whose fire rate is the default less k increments; kNoStep for none.
  int StepOf(int storedFireRate) const;
  // True when one more step exists from `step` and leaves a fire rate of at least 1.
  bool CanUpgradeFrom(int step, int storedFireRate) const;
  int StoredFireRate() const;
};
