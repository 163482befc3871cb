#pragma once

#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
}

namespace scenes {

// The persistent root's match set (its child 1), built inactive. Children by name:
//   "MatchContext"   GameModeManager (the soldier template), GameManager, the level, difficulty
//                    and feature managers, the gun catalogue, the aim and health managers
//   "StartGamePlay"  StartGamePlayManager
//   "HUD"            UIManagerGameplay: kill counters, "HealthKitButton", the kill feed, the
//                    hidden "LastRemainingSoldiersDirection", "ExitGameConfirmation" and
//                    "BlackScreenFader"
//   "TouchControls"  the touch-control canvas, wired to the user's rig
//   "Clock", "EndPanels" (offer, scoreboard, result, rewards), "PurchaseBeforeGameplayPanel"
//   "StoryModeManager" the campaign briefing (hidden; StartGamePlayManager's StoryModePanel)
//   "AudioManager", "VoiceOverManager", "NarrationCanvas", "LoadingCanvas"
//   "Player"         the user's rig
engine::Prefab MatchSetPrefab();

}  // namespace scenes
