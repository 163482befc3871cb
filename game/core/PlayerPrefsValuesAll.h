#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The three win and match counters (kept in the stored settings, mirrored in statics that
// survive scene loads) and the arsenal's authored upgrade values, win thresholds and prices.
class PlayerPrefsValuesAll : public engine::Component {
 public:
  static int TotalGameWin4Vs4;
  static int TotalGameWinCampaignMode;
  static int Total4V4Played;

  static engine::Ref<PlayerPrefsValuesAll> Instance;
  static PlayerPrefsValuesAll* GetInstance();

  // Per-gun upgrade steps.
  int ScarFireRateIncrement = 0;
  int AR15FireRateIncrement = 0;
  int SniperFireRateIncrement = 0;
  int ScarMagazineCapacityIncrement = 0;
  int AR15MagazineCapacityIncrement = 0;
  int SniperMagazineCapacityIncrement = 0;
  int ScarImpactIncrement = 0;
  int ar15ImpactIncrement = 0;
  int SniperImpactIncrement = 0;
  // Wins needed to unlock.
  int WinterMapWinNeed = 0;
  int RainModeWinNeed = 0;
  int SciFiMapWinNeed = 0;
  int SnowModeWinNeed = 0;
  // Starting gun stats.
  int DefaultScarFireRate = 0;
  int DefaultAR15FireRate = 0;
  int DefaultSniperFireRate = 0;
  int DefaultScarMagazineCapacity = 0;
  int DefaultAR15MagazineCapacity = 0;
  int DefaultSniperMagazineCapacity = 0;
  int DefaultScarImpact = 0;
  int DefaultAR15Impact = 0;
  int DefaultSniperImpact = 0;

  // Upgrade prices, steps 1 to 3.
  static constexpr int ScarUpgrade1CashNeed = 3100;
  static constexpr int ScarUpgrade2CashNeed = 5500;
  static constexpr int ScarUpgrade3CashNeed = 6000;
  static constexpr int ScarUpgrade1GoldNeeded = 150;
  static constexpr int ScarUpgrade2GoldNeeded = 550;
  static constexpr int ScarUpgrade3GoldNeeded = 550;
  static constexpr int AR15Upgrade1CashNeeded = 2000;
  static constexpr int AR15Upgrade2CashNeeded = 4200;
  static constexpr int AR15Upgrade3CashNeeded = 7000;
  static constexpr int AR15Upgrade1GoldNeeded = 500;
  static constexpr int AR15Upgrade2GoldNeeded = 550;
  static constexpr int AR15Upgrade3GoldNeeded = 550;
  static constexpr int SniperUpgrade1CashNeeded = 5000;
  static constexpr int SniperUpgrade2CashNeeded = 6000;
  static constexpr int SniperUpgrade3CashNeeded = 7000;
  static constexpr int SniperUpgrade1GoldNeeded = 350;
  static constexpr int SniperUpgrade2GoldNeeded = 700;
  static constexpr int SniperUpgrade3GoldNeeded = 570;

  void Start() override;

  // One finished team match; a won one also counts as a win.
  static void AddNew4vs4GameWin(bool hasPlayerTeamWon);
  static void AddNewCampaignGameWin();
};
