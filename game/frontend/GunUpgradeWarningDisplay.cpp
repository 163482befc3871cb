/*
 * Puts the two given sprite names on the warning's pictures, leaving out a picture that is not
 * assigned.
 */
#include "frontend/GunUpgradeWarningDisplay.h"

#include "engine/ui/Image.h"

void GunUpgradeWarningDisplay::ShowWarningPanel(const std::string& CurrentGun,
                                                const std::string& RecommendedGun) {
  if (CurrentGunImage) CurrentGunImage->sprite = CurrentGun;
  if (RecommendedGunImage) RecommendedGunImage->sprite = RecommendedGun;
}
