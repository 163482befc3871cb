#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class LineRenderer;
class Rigidbody;
class Transform;
}  // namespace engine
class GrenadeThrower;

// The arc a grenade thrown now would fly, drawn while the grenade hands are up: from the release
// point along the view under gravity, ending where it first meets something the grenade hits.
class GrenadeTrajectoryDrawer : public engine::Component {
 public:
  engine::Ref<engine::LineRenderer> LineREnderer;
  engine::Ref<engine::Transform> ReleasePosition;
  // The simulated flight, in seconds.
  int LinePoints = 25;
  float TimeBetweenPoints = 0.1f;
  float ThrowStrength = 2200.f;
  engine::Ref<engine::Camera> grenadeCamera;
  engine::Ref<engine::Rigidbody> GrenadeRigidbody;
  std::uint32_t _grenadeCollisionMask = 0;
  engine::Ref<GrenadeThrower> GrenadeThrowerScript;

  void Awake() override;
  void Update() override;

 private:
  void DrawProjection();
};
