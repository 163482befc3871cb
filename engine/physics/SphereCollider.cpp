/*
 * Derives the bounds, the Bullet shape and closest points from one scaled radius, so all three
 * agree for mirrored or uneven scales.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletMath.h"

namespace engine {

void SphereCollider::SetRadius(float r) {
  if (radius_ == r) return;
  radius_ = r;
  ShapeChanged();
}

float SphereCollider::ScaledRadius(const glm::vec3& scale) const {
  glm::vec3 s = glm::abs(scale);
  // Radius 0.5 at scale (1, -3, 2) gives 1.5.
  return std::abs(radius_) * std::max({s.x, s.y, s.z});
}

glm::vec3 SphereCollider::HalfExtentsLocal(const glm::vec3& scale) const {
  return glm::vec3(ScaledRadius(scale));
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec3& scale) const {
  // The floor keeps a zero radius or scale from producing an empty shape.
  return std::make_unique<btSphereShape>(std::max(1e-4f, ScaledRadius(scale)));
}

glm::vec3 SphereCollider::ClosestPointLocal(const glm::vec3& p, const glm::vec3& scale) const {
  float r = ScaledRadius(scale);
  float len = glm::length(p);
  // Dividing is fine here: len is greater than r, which is at least 0.
  return len <= r ? p : p * (r / len);
}

}  // namespace engine
