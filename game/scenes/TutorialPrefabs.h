#pragma once

#include "scenes/MapLayout.h"

namespace engine {
class GameObject;
}
class HostageRescueTutorial;

// The first-level tutorials' scene pieces, added to the mission roots of every map scene.
namespace scenes {

// On the sniper root: SniperFirstLevelTutorials with its hidden "TutorialHud" children
// "ScreenDragTutorialObject", "ScreenDragTutPos1", "SetCursorOnEnemyPanel" (its
// "SetCursorOkayButton"), "ZoominSliderGuide" and the pulses "AimPulse" and "ShootPulse".
void AddSniperTutorial(engine::GameObject& sniperRoot);
// The hostage tutorial's panels ("ArrowGuidePanel" with "ArrowGuideText" and
// "ArrowGuideOkayButton", "DragGuidePanel" with "DragGuideOkayButton", "JoystickDragGuide") and
// its enemy template (a guard marked as the tutorial enemy, built hidden).
void AddHostageTutorial(engine::GameObject& rescueRoot, HostageRescueTutorial& tutorial);
// A hostage set's tutorial places: "Enemy1Transform" and "GreenCircle" on the way from the
// user's spot to the gate, "WayToPrison" at the gate, "WayToHelicopter" at the rescue point.
void AddHostageTutorialPlaces(engine::GameObject& set, const MapLayout::HostageSet& s);
// On the safeguard root: SafeGuardTutorial with "ShootGuidePanel" (its "ShootGuideOkayButton")
// and the shoot button's pulse "ShootGuidePulse".
void AddSafeguardTutorial(engine::GameObject& safeguardRoot);

}  // namespace scenes
