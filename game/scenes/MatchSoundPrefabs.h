#pragma once

#include "engine/core/Prefab.h"

// The match scene's sound and message pieces:
// - "AudioManager": the sound manager; children 0-13 hold its sources in declaration order
//   (HeavyBreath ... BackGroundSound, then NightSound, which starts inactive).
// - "VoiceOverManager": the announcer with its voice player; child 0 "WarBackGround".
// - "NarrationCanvas": the narration manager; child 0 "NarrationObject" (children: "Message",
//   "CloseButton", "BlurBlack"), child 1 "SmallNotification" (child: "Text").
// - "LoadingCanvas": the overlay manager, on an object a match never hides; child 0
//   "LoadingObject" (children: "Circle", "Percentage", "Message").
class MatchSoundPrefabs {
 public:
  static engine::Prefab AudioManagerPrefab();
  static engine::Prefab Announcer();
  static engine::Prefab NarrationPanel();
  static engine::Prefab LoadingOverlay();
  // All four, placed in the active scene.
  static void PlaceAll();
};
