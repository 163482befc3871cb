/*
 * Looks up everything about the hit object through the collider handle at call time, so the
 * answers follow the object's present state, not its state at the cast.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

GameObject* RaycastHit::gameObject() const {
  return collider ? collider->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
  return collider ? collider->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
  return collider ? collider->attachedRigidbody() : nullptr;
}

const std::string& RaycastHit::tag() const {
  // Static because the method returns a reference, which would dangle on a local string.
  static const std::string untagged = "Untagged";
  return collider ? collider->tag() : untagged;
}

int RaycastHit::layer() const {
  return collider ? collider->gameObject()->layer() : -1;
}

}  // namespace engine
