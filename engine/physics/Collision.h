#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point of a contact, seen from the object receiving the callback: `normal` points from the
// other collider toward this one (the other's surface normal), `separation` is negative when
// the two overlap.
struct ContactPoint {
  glm::vec3 point{0.f};
  glm::vec3 normal{0.f, 1.f, 0.f};
  float separation = 0.f;
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

// What OnCollisionEnter/Stay/Exit receive: the other side of the contact.
// `relativeVelocity` is the other body's velocity minus this body's, both taken before the step
// that made the contact; `impulse` is the total impulse the solver applied. An Exit carries no
// contact points.
struct Collision {
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;
  std::vector<ContactPoint> contacts;
  glm::vec3 relativeVelocity{0.f};
  glm::vec3 impulse{0.f};

  GameObject* gameObject() const;
  Transform* transform() const;
  int contactCount() const { return static_cast<int>(contacts.size()); }
  // A default point when the index is out of range.
  ContactPoint GetContact(int index) const;
};

}  // namespace engine
