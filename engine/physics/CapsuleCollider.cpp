/*
 * Derives a capsule's Bullet shape, nearest point and box from the same two scaled sizes,
 * ScaledRadius and ScaledHalfSegment, so a change to either reaches all three. Setters report a
 * change only when the value differs.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"

namespace engine {

void CapsuleCollider::SetRadius(float r) {
  if (radius_ == r) return;
  radius_ = r;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
  if (height_ == h) return;
  height_ = h;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  if (axis < 0 || axis > 2) {
    Log::Warning("CapsuleCollider: direction must be 0, 1 or 2");
    return;
  }
  if (direction_ == axis) return;
  direction_ = axis;
  ShapeChanged();
}

float CapsuleCollider::ScaledRadius(const glm::vec3& scale) const {
  glm::vec3 s = glm::abs(scale);
  float across = 0.f;
  for (int i = 0; i < 3; ++i)
    if (i != direction_) across = std::max(across, s[i]);
  return std::abs(radius_) * across;
}

float CapsuleCollider::ScaledHalfSegment(const glm::vec3& scale) const {
  // With radius 0.5, height 2, axis y and scale (2, 3, -4), the radius is 2 and the length 6,
  // leaving 3 - 2 = 1. A capsule shorter than its caps gives 0, a sphere.
  float h = std::abs(height_ * scale[direction_]);
  return std::max(0.f, h * 0.5f - ScaledRadius(scale));
}

glm::vec3 CapsuleCollider::HalfExtentsLocal(const glm::vec3& scale) const {
  float r = ScaledRadius(scale);
  glm::vec3 h(r);
  h[direction_] += ScaledHalfSegment(scale);
  return h;
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const glm::vec3& scale) const {
  // Keeps the radius above zero when the scale is flat.
  float r = std::max(1e-4f, ScaledRadius(scale));
  // Bullet takes the distance between cap centres, not the whole height.
  float segment = 2.f * ScaledHalfSegment(scale);
  switch (direction_) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(r, segment);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(r, segment);
    default:
      return std::make_unique<btCapsuleShape>(r, segment);
  }
}

glm::vec3 CapsuleCollider::ClosestPointLocal(const glm::vec3& p, const glm::vec3& scale) const {
  float r = ScaledRadius(scale);
  float half = ScaledHalfSegment(scale);
  glm::vec3 axisPoint(0.f);
  axisPoint[direction_] = std::clamp(p[direction_], -half, half);
  glm::vec3 d = p - axisPoint;
  float len = glm::length(d);
  // A point on the axis has length 0 and returns here, before the division.
  return len <= r ? p : axisPoint + d * (r / len);
}

}  // namespace engine
