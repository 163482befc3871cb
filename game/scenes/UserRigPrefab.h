#pragma once

#include "engine/core/Prefab.h"
#include "scenes/PlayerRigData.h"

namespace engine {
class GameObject;
}

// The user's soldier: root "Player" (tag "Player"; rigid body, capsule, the soldier record, the
// body, the input facade and the loadout) with children 0 "CameraHolder" > "Main Camera" >
// "Arms" (arms animator, kit gun rack, footsteps) > "GunsParent" > "GrenadeHands" > "Arms" (the
// throw), 1 "RayOrigin" (where the obstacle rays start, low on the body) and 2
// "GrenadeTrajectoryLine" (the arc of a throw, hidden).
class UserRigPrefab {
 public:
  static constexpr float kCapsuleHeight = 2.f;
  static constexpr float kCapsuleRadius = 0.4f;

  static engine::Prefab Make(const PlayerRigData& data);
  // Hands the touch-control canvas's buttons and areas to the rig and the HUD, and binds the
  // buttons to the rig's operations.
  static void WireControls(engine::GameObject& rig, engine::GameObject& controls);
};
