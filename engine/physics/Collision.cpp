/*
 * Reaches the other side of a contact, giving null or a default point when there is none.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

GameObject* Collision::gameObject() const {
  return collider ? collider->gameObject() : nullptr;
}

Transform* Collision::transform() const {
  return collider ? collider->transform() : nullptr;
}

ContactPoint Collision::GetContact(int index) const {
  // Checked while signed, before the cast could make -1 huge.
  if (index < 0 || index >= contactCount()) return {};
  return contacts[static_cast<std::size_t>(index)];
}

}  // namespace engine
