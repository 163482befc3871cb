#pragma once

#include "engine/core/Prefab.h"
#include "scenes/PresentationData.h"

// The combat part of the match HUD (overlay canvas) as root "CombatHud" with the children
// "Crosshair" (AutoShootManager's cursor), "AimPointer" (PointerImageManager), "AutoShoot",
// "ManualShoot" (the mode buttons, each > "Border"), "AutoShootToggle", "HitMarks"
// (ShowBulletDirection; its five marks are made when it starts), "Pointers"
// (ShowOpponentsDirection) > "HostagePointer" (hidden), "KillFeed" (WhoKillsWhomDisplay) >
// "KillLine0".. (hidden; each > "Killer", "Dead"), "Banners"
// (HeadShotAndDoubleKillNotificationManager) > "Banner1", "Banner2" (hidden), and "ScreenBlood"
// (the full-screen layer the hits' blood copies go under).
class CombatHudPrefab {
 public:
  static engine::Prefab Make(const PresentationData& data);
  // The blood over the screen on a hit: a full-screen red image that fades and hides itself.
  static engine::Prefab ScreenBlood();
};
