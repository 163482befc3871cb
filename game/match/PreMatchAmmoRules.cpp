/*
 * Compares the default gun's spare magazines with its own threshold; the test is strict, so a Scar
 * threshold of 2 needs 3 magazines.
 */
#include "match/PreMatchAmmoRules.h"

#include "core/Constants.h"
#include "core/RemoteValueFetch.h"

bool PreMatchAmmoRules::HasEnoughToStart() {
  switch (RemoteValueFetch::DefaultGunIndex) {
    case Constants::ScarGunIndex:
      return RemoteValueFetch::ScarMagazines > ScarSpareMagazinesAbove;
    case Constants::AR15GunIndex:
      return RemoteValueFetch::AR15Magazines > AR15SpareMagazinesAbove;
    default:
      return RemoteValueFetch::SniperMagazines > SniperSpareMagazinesAbove;
  }
}
