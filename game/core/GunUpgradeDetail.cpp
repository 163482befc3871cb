/*
 * Compares the level's recommended gun index with the index in use of the same kind, read from the
 * statics of NewGunsUnlockDetails.
 */
#include "core/GunUpgradeDetail.h"

#include "core/NewGunsUnlockDetails.h"
#include "match/LevelDesigner.h"

bool GunUpgradeDetail::IsUpgradeNeeded(int& difference) const {
  difference = 0;
  LevelDetailsForCampaign* level = LevelDesigner::CurrentLevelDetails.get();
  if (!level) return false;
  int inUse;
  switch (level->GunForThisLevel) {
    case LevelDetailsForCampaign::Gun::Rifle:
      inUse = NewGunsUnlockDetails::CurrentUsingRifleIndex;
      break;
    case LevelDetailsForCampaign::Gun::Sniper:
      inUse = NewGunsUnlockDetails::CurrentUsingSniperIndex;
      break;
    // Any other value is treated as a pistol level.
    default:
      inUse = NewGunsUnlockDetails::CurrentUsingPistolIndex;
      break;
  }
  // Recommended 4 with 2 in use gives 2 and true; recommended 1 with 3 gives -2 and false.
  difference = level->RecommendedGunIndex - inUse;
  return inUse < level->RecommendedGunIndex;
}
