#pragma once

#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
}

namespace scenes {

// The persistent root's match set (its child 1), built inactive. Children by name:
//   "MatchContext"   GameModeManager (the presented soldier template), GameManager, the level,
//                    difficulty and feature managers, the gun catalogue, the health managers
//   "StartGamePlay"  StartGamePlayManager
//   "HUD"            UIManagerGameplay: kill counters, "HealthKitButton", "CombatHud" (crosshair
//                    and auto-shoot, aim pointer, hit marks, opponent pointers, kill feed,
//                    banners), the hidden "LastRemainingSoldiersDirection", "ExitGameConfirmation"
//                    and "BlackScreenFader"
//   "TouchControls"  the touch-control canvas, wired to the user's rig
//   "Clock", "EndPanels" (offer, scoreboard, result, rewards), "PurchaseBeforeGameplayPanel"
//   "StoryModeManager" the campaign briefing (hidden; StartGamePlayManager's StoryModePanel)
//   "AudioManager", "VoiceOverManager", "NarrationCanvas", "LoadingCanvas"
//   "Player"         the user's rig
//   "ImpactEffects"  the pooled hit effects, bullet holes and blood
engine::Prefab MatchSetPrefab();

}  // namespace scenes
