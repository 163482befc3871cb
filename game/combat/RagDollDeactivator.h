#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Collider;
class Rigidbody;
}  // namespace engine

// A soldier's ragdoll: the living soldier is animated and hit through its own body and head
// colliders; at death the animator lets go and the parts fall, pushed back at the chest.
class RagDollDeactivator : public engine::Component {
 public:
  struct RagdollComponents {
    engine::Ref<engine::Rigidbody> RigidBody;
    engine::Ref<engine::Collider> Collider;
  };

  static constexpr int kMinChestPush = 100;
  static constexpr int kMaxChestPush = 130;  // exclusive

  std::vector<RagdollComponents> RagdollComponentList;
  engine::Ref<engine::Animator> CurrentAnimator;
  int HeadColliderIndex = 0;
  int ChestColliderIndex = 0;
  std::vector<int> impactIndexes;

  void ZombieDied(bool isHeadShot);
  void ReviveZombie();

  void OnEnable() override;

 private:
  // The part at `index`, or null for an index outside the list.
  RagdollComponents* Part(int index);
  void HeadColliderOn();
};
