#pragma once

#include "engine/core/Prefab.h"
#include "scenes/PresentationData.h"

// The bot soldier template (GameModeManager.Soldier) and its bullet, spawned inactive.
// Children by index: 0 "Body" (capsule, the body collider),
// 1 "Head" (sphere), 2 "BodySnap", 3 "HeadSnap" (aim-snap triggers on the snap layer),
// 4 "GunBase", 5 "GunTip", 6 "LookAt", 7 "Shadow".
class SoldierPrefab {
 public:
  static engine::Prefab Make();
  // The match's soldier: Make's, with what a player sees of it: the snap zones sized from
  // `data`, 8 "Model" (its mesh and animator with the death states), the ragdoll (the head and
  // 9 "Chest", on the ignore-raycast layer so no ray meets a fallen body), the blood burst and
  // the respawn glow.
  static engine::Prefab Presented(const PresentationData& data);
  static engine::Prefab Bullet();
};
