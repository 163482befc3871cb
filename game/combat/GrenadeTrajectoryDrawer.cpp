/*
 * Predicts a grenade's flight and draws it as a line, recomputed every frame. Awake works out
 * which layers the grenade collides with; Update copies the thrower's current force, and
 * DrawProjection steps along the arc, casting a ray between neighbouring points until one hits.
 */
#include "combat/GrenadeTrajectoryDrawer.h"

#include <cmath>

#include "combat/GrenadeThrower.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/LineRenderer.h"

void GrenadeTrajectoryDrawer::Awake() {
  if (!LineREnderer) LineREnderer = GetComponent<engine::LineRenderer>();
  int layer = GrenadeRigidbody ? GrenadeRigidbody->gameObject()->layer() : 0;
  _grenadeCollisionMask = 0;
  // Sets one bit per layer that collides with the grenade's: if those were layers 0 and 3, the
  // mask would be 1 + 8 = 9. It is built once, so later changes to the collision settings are not
  // picked up.
  for (int i = 0; i < 32; ++i)
    if (!engine::Physics::GetIgnoreLayerCollision(layer, i)) _grenadeCollisionMask |= 1u << i;
}

void GrenadeTrajectoryDrawer::Update() {
  if (!GrenadeThrowerScript) GrenadeThrowerScript = GrenadeThrower::GetInstance();
  if (GrenadeThrowerScript) ThrowStrength = GrenadeThrowerScript->forceToThrow;
  DrawProjection();
}

void GrenadeTrajectoryDrawer::DrawProjection() {
  engine::Camera* view = engine::Camera::main();
  if (!LineREnderer || !ReleasePosition || !view || TimeBetweenPoints <= 0.f) return;
  // With the defaults this gives 25 / 0.1 + 1 = 251 points. The full count is set again each frame
  // because an earlier hit may have shortened the line.
  const int count =
      static_cast<int>(std::ceil(static_cast<float>(LinePoints) / TimeBetweenPoints)) + 1;
  LineREnderer->SetEnabled(true);
  LineREnderer->SetPositionCount(count);
  const glm::vec3 release = ReleasePosition->position();
  LineREnderer->SetPosition(0, release);
  const float mass =
      GrenadeRigidbody && GrenadeRigidbody->mass() > 0.f ? GrenadeRigidbody->mass() : 1.f;
  const glm::vec3 velocity = ThrowStrength * view->transform()->forward() / mass;
  const float gravity = engine::Physics::gravity.y;
  // Counted by point, not by summing the step, so float drift can neither add a point past the
  // line's end nor loop for ever on a step too small to move t.
  glm::vec3 previous = release;
  for (int k = 1; k < count; ++k) {
    const float t = static_cast<float>(k - 1) * TimeBetweenPoints;
    glm::vec3 point = release + velocity * t;
    point.y += 0.5f * gravity * t * t;
    LineREnderer->SetPosition(k, point);
    const glm::vec3 step = point - previous;
    const float length = glm::length(step);
    engine::RaycastHit hit;
    // Point 1 has t = 0 and lies on the release point, so its step has no length; the check avoids
    // dividing by zero.
    if (length > 0.f &&
        engine::Physics::Raycast(previous, step / length, hit, length, _grenadeCollisionMask)) {
      LineREnderer->SetPosition(k, hit.point);
      LineREnderer->SetPositionCount(k + 1);
      return;
    }
    previous = point;
  }
}
