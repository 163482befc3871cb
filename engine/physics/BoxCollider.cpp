/*
 * Turns the box's size and scale into a Bullet shape and answers closest-point queries in its
 * local space.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/physics/BulletMath.h"

namespace engine {

void BoxCollider::SetSize(const glm::vec3& s) {
  if (size_ == s) return;
  size_ = s;
  ShapeChanged();
}

glm::vec3 BoxCollider::HalfExtentsLocal(const glm::vec3& scale) const {
  // A mirrored (negative) scale still gives positive half extents.
  return glm::abs(size_ * scale) * 0.5f;
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const glm::vec3& scale) const {
  glm::vec3 h = glm::max(HalfExtentsLocal(scale), glm::vec3(1e-4f));
  auto box = std::make_unique<btBoxShape>(ToBt(h));
  // Bullet rounds a box by its margin; keep thin walls their full thickness.
  float smallest = std::min({h.x, h.y, h.z});
  // A wall 0.02 thick has h 0.01 and gets margin 0.005 instead of 0.04.
  box->setMargin(std::min(0.04f, smallest * 0.5f));
  return box;
}

glm::vec3 BoxCollider::ClosestPointLocal(const glm::vec3& p, const glm::vec3& scale) const {
  glm::vec3 h = HalfExtentsLocal(scale);
  return glm::clamp(p, -h, h);
}

}  // namespace engine
