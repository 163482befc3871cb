#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Object.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// The result of a ray, line or sphere cast. Safe to keep in a field: the collider is a handle
// that reads as null once the collider is destroyed, and the accessors then give null, the tag
// "Untagged" and layer -1.
struct RaycastHit {
  glm::vec3 point{0.f};
  glm::vec3 normal{0.f};
  float distance = 0.f;
  Ref<Collider> collider;

  GameObject* gameObject() const;
  Transform* transform() const;
  Rigidbody* rigidbody() const;
  const std::string& tag() const;
  int layer() const;
};

}  // namespace engine
