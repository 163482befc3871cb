#pragma once

#include "engine/core/Prefab.h"
#include "scenes/PlayerRigData.h"

namespace engine {
class GameObject;
}

// The thrown grenade (root "Grenade": rigid body, sphere, the grenade's burst, on its own layer)
// and the throw on an arms rig: the throw state of the rig's animator, whose release frame
// launches a grenade from the rig's "GrenadeThrowStartPoint".
class GrenadePrefab {
 public:
  // The grenade's layer; it never collides with the user's capsule.
  static constexpr int kLayer = 25;
  static constexpr float kRadius = 0.05f;
  // The throw: 0.8 s, the grenade leaves the hand half way.
  static constexpr float kThrowSeconds = 0.8f;
  static constexpr float kReleaseAt = 0.5f;
  // The arms' reload motion; the gun finishes its reload on its own clock.
  static constexpr float kReloadSeconds = 2.5f;

  static engine::Prefab Make(const PlayerRigData& data);
  // The physics settings' rule for the grenade's layer.
  static void ApplyLayerRule();
  // Gives `arms` (the object with the rig's animator) its throw. The guns' rigs throw on
  // "GRENADE_THROW" (the grenade button); the grenade hands also on "SHOOT" (a shot).
  static void EquipArms(engine::GameObject& arms, const PlayerRigData& data, bool grenadeHands);
};
