/*
 * Ties a collider's life and settings to the physics world, and answers world-space queries
 * through the derived shape's local functions. Enabling adds it and disabling removes it; a
 * changed setting raises the shape version and rebuilds the object only if the world holds the
 * collider.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
  // The derived part is already gone here, so the shape functions can't be called.
  if (PhysicsWorld* w = PhysicsWorld::IfExists()) {
    w->RemoveCollider(this, false);
    w->Forget(this);
  }
}

void Collider::SetCenter(const glm::vec3& c) {
  if (center_ == c) return;
  center_ = c;
  ShapeChanged();
}

void Collider::SetIsTrigger(bool value) {
  if (isTrigger_ == value) return;
  isTrigger_ = value;
  ++kindChanges_;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  ++shapeVersion_;
  PhysicsWorld* w = PhysicsWorld::IfExists();
  if (w && w->Contains(this)) w->Rebuild(gameObject());
}

void Collider::OnEnable() {
  PhysicsWorld::Get().AddCollider(this);
}

void Collider::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::IfExists()) w->RemoveCollider(this, true);
}

// A torn-down collider's object may have lost its parent on the way out: it climbs afresh.
Rigidbody* Collider::FindBody() const {
  // A null answer is kept too, sparing bodiless colliders repeated climbs.
  body_ = gameObject()->GetComponentInParent<Rigidbody>();
  bodyEpoch_ = BodyEpoch();
  return body_;
}

glm::vec3 Collider::WorldCenter() const {
  return transform()->TransformPoint(center_);
}

glm::vec3 Collider::ClosestPoint(const glm::vec3& point) const {
  Transform* t = transform();
  glm::quat r = t->rotation();
  glm::vec3 c = WorldCenter();
  // Undoes only the rotation; scale goes to the shape, so distances stay in world units.
  glm::vec3 local = glm::inverse(r) * (point - c);
  return c + r * ClosestPointLocal(local, t->lossyScale());
}

bool Collider::ContainsPoint(const glm::vec3& point) const {
  glm::vec3 d = ClosestPoint(point) - point;
  // Squared: within 1e-5 units counts as inside, absorbing rounding from the rotations.
  return glm::dot(d, d) < 1e-10f;
}

Bounds Collider::bounds() const {
  Transform* t = transform();
  glm::mat3 r = glm::mat3_cast(t->rotation());
  glm::vec3 h = HalfExtentsLocal(t->lossyScale());
  glm::vec3 e(0.f);
  // r[j] is the object's axis j: turned 90 degrees about z, half sizes (1, 2, 3) become (2, 1, 3).
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) e[i] += std::abs(r[j][i]) * h[j];
  return Bounds(WorldCenter(), e * 2.f);
}

}  // namespace engine
