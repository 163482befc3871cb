#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class CapsuleCollider;
class Transform;
}  // namespace engine

// Keeps the body's capsule under the camera of the gun in hand.
class CapsulesCenterToCameraCenterSetter : public engine::Component {
 public:
  static engine::Ref<CapsulesCenterToCameraCenterSetter> Instance;

  engine::Ref<engine::CapsuleCollider> capsuleCollider;
  engine::Ref<engine::Transform> childTransform;

  void Start() override;
  void NewGunChanged(engine::Transform* cameraNode);
};
