#pragma once

// The ammunition thresholds of the pre-match screens, side by side: they differ by design.
// Indices are the ledger's default-gun ids (12 Scar, 13 AR15, anything else the sniper).
struct PreMatchAmmoRules {
  // The start gates: a match starts only with more spare magazines than these.
  static constexpr int ScarSpareMagazinesAbove = 2;
  static constexpr int AR15SpareMagazinesAbove = 2;
  static constexpr int SniperSpareMagazinesAbove = 1;
  // The low-ammunition panel: its Fight button needs at least these bullets...
  static constexpr int ScarFightBullets = 20;
  static constexpr int AR15FightBullets = 20;
  static constexpr int SniperFightBullets = 15;
  // ...and it warns below these.
  static constexpr int ScarWarnBelowBullets = 60;
  static constexpr int AR15WarnBelowBullets = 60;
  static constexpr int SniperWarnBelowBullets = 30;

  // The start gates' test on the ledger's default gun and spare magazines.
  static bool HasEnoughToStart();
};
