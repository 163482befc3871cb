/*
 * Shifts the child capsule horizontally to stand under a given camera node. Start must run first
 * to find the capsule; without one, NewGunChanged only stores the node.
 */
#include "combat/CapsulesCenterToCameraCenterSetter.h"

#include "engine/Engine.h"
#include "engine/physics/CapsuleCollider.h"

engine::Ref<CapsulesCenterToCameraCenterSetter> CapsulesCenterToCameraCenterSetter::Instance;

namespace {
const bool registered = engine::ProcessStatics::Register(
    [] { CapsulesCenterToCameraCenterSetter::Instance = nullptr; });
}  // namespace

void CapsulesCenterToCameraCenterSetter::Start() {
  Instance = this;
  capsuleCollider = GetComponentInChildren<engine::CapsuleCollider>();
}

void CapsulesCenterToCameraCenterSetter::NewGunChanged(engine::Transform* cameraNode) {
  childTransform = cameraNode;
  if (!cameraNode || !capsuleCollider) return;
  // The centre is in the capsule's local space, so the camera's world position is converted first;
  // y is kept.
  glm::vec3 local = capsuleCollider->transform()->InverseTransformPoint(cameraNode->position());
  glm::vec3 centre = capsuleCollider->center();
  capsuleCollider->SetCenter({local.x, centre.y, local.z});
}
