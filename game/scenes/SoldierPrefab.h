#pragma once

#include "engine/core/Prefab.h"

// The bot soldier template (GameModeManager.Soldier) and its bullet, spawned inactive.
// Children by index: 0 "Body" (capsule, the body collider),
// 1 "Head" (sphere), 2 "BodySnap", 3 "HeadSnap" (aim-snap triggers on the snap layer),
// 4 "GunBase", 5 "GunTip", 6 "LookAt", 7 "Shadow".
class SoldierPrefab {
 public:
  static engine::Prefab Make();
  static engine::Prefab Bullet();
};
