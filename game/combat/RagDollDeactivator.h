#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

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

  void Awake() override;
  void OnEnable() override;

 private:
  struct Pose {
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
  };
  // Each part's place on the standing body, taken when the soldier first wakes. Nothing here
  // animates the parts, so a fallen body is put back on its feet from these when re-enabled.
  std::vector<Pose> _restPoses;

  // The part at `index`, or null for an index outside the list.
  RagdollComponents* Part(int index);
  void HeadColliderOn();
};
