#pragma once

#include "engine/core/Component.h"

// The panel that tells the player team matches are unlocked. Only its flag so far; the panel
// comes with the unlock progress.
class FourVsFourUnlockedPanel : public engine::Component {
 public:
  // Team matches were just unlocked: the pre-match scene opens on the team-match map panel.
  static bool FourVs4JustUnlocked;
};
