#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class LineRenderer;
class Transform;
}  // namespace engine

// A laser line from the gun: from its origin to the point 50 m behind the world origin along
// the gun's forward, as the gun has always drawn it.
class LaserFromGun : public engine::Component {
 public:
  static constexpr float kReach = -50.f;

  engine::Ref<engine::Camera> playerCamera;
  engine::Ref<engine::Transform> laserOrigin;
  float gunRange = 50.f;
  float fireRate = 0.2f;
  float laserDuration = 0.05f;
  engine::Ref<engine::LineRenderer> laserLine;
  float fireTimer = 0.f;

  void Awake() override;
  void Update() override;
};
