/*
 * Switches a soldier between animated and falling. Awake stores the rest pose of each part,
 * OnEnable puts the parts back on it and freezes them, and ZombieDied hands them to physics. While
 * the soldier lives only the head collider of the list is on.
 */
#include "combat/RagDollDeactivator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Animator.h"

RagDollDeactivator::RagdollComponents* RagDollDeactivator::Part(int index) {
  if (index < 0 || index >= static_cast<int>(RagdollComponentList.size())) return nullptr;
  return &RagdollComponentList[static_cast<std::size_t>(index)];
}

void RagDollDeactivator::HeadColliderOn() {
  if (RagdollComponents* head = Part(HeadColliderIndex); head && head->Collider)
    head->Collider->SetEnabled(true);
}

void RagDollDeactivator::Awake() {
  _restPoses.clear();
  for (auto& part : RagdollComponentList) {
    Pose pose;
    if (part.RigidBody) {
      pose.position = part.RigidBody->transform()->localPosition();
      pose.rotation = part.RigidBody->transform()->localRotation();
    }
    // Pushed even for a part without a body, so that index i means the same part in both lists.
    _restPoses.push_back(pose);
  }
}

void RagDollDeactivator::OnEnable() {
  if (CurrentAnimator) CurrentAnimator->SetEnabled(true);
  for (std::size_t i = 0; i < RagdollComponentList.size(); ++i) {
    RagdollComponents& part = RagdollComponentList[i];
    if (part.RigidBody) {
      if (i < _restPoses.size()) {
        part.RigidBody->transform()->SetLocalPosition(_restPoses[i].position);
        part.RigidBody->transform()->SetLocalRotation(_restPoses[i].rotation);
      }
      part.RigidBody->SetVelocity(glm::vec3(0.f));
      part.RigidBody->SetCollisionDetectionMode(
          engine::CollisionDetectionMode::ContinuousSpeculative);
      part.RigidBody->SetIsKinematic(true);
    }
    if (part.Collider) part.Collider->SetEnabled(false);
  }
  // Must follow the loop, which has just switched off every listed collider, the head's included.
  HeadColliderOn();
}

// The bodies stop being kinematic before the chest is pushed, because a kinematic body does not
// react to forces.
void RagDollDeactivator::ZombieDied(bool /*isHeadShot*/) {
  if (CurrentAnimator) CurrentAnimator->SetEnabled(false);
  for (auto& part : RagdollComponentList) {
    if (part.RigidBody) {
      part.RigidBody->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
      part.RigidBody->SetIsKinematic(false);
    }
    if (part.Collider) part.Collider->SetEnabled(true);
  }
  if (RagdollComponents* chest = Part(ChestColliderIndex); chest && chest->RigidBody) {
    // A whole number from 100 to 129, applied against the way the soldier faces.
    float push = static_cast<float>(engine::Random::Range(kMinChestPush, kMaxChestPush));
    chest->RigidBody->AddForce(-transform()->forward() * push, engine::ForceMode::Impulse);
  }
}

// Restores the animator and colliders only; poses and kinematic bodies come back in OnEnable.
void RagDollDeactivator::ReviveZombie() {
  if (CurrentAnimator) CurrentAnimator->SetEnabled(true);
  for (auto& part : RagdollComponentList)
    if (part.Collider) part.Collider->SetEnabled(false);
  HeadColliderOn();
}
