#pragma once

#include "engine/core/Prefab.h"
#include "scenes/PlayerRigData.h"

// The touch-control canvas (overlay, 1920 x 1080 layout from "player_rig.json"): root
// "TouchControls" (button recorder, gun-button shower) with the children "JoystickArea" (touch
// router and joystick positioner) > "JoyPad" > "Knob"; "WeaponSelectionPanel" > "PistolButton",
// "RifleButton", "SniperButton", "GrenadeButton" (each > "BG", "Gun", "Border", "Count");
// "ShootButton" (> "Icon", "Glow"), "SmallShootButton", "SniperZoomSlider" (hidden),
// "GrenadeThrowButton" (> "GrenadeCount"), "AimButton", "ReloadButton", "JumpButton".
class TouchControlsPrefab {
 public:
  static engine::Prefab Make(const PlayerRigData& data);
};
