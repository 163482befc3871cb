#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

// The glowing circle beside a tent: the user stepping in starts that tent's third-person burn.
class FireModePositionGuide : public engine::Component {
 public:
  bool _soldierEntered = false;
  engine::Ref<engine::GameObject> _player;
  engine::Ref<engine::Transform> TentTransform, CameraTransform;

  void OnTriggerEnter(engine::Collider* other) override;
};
