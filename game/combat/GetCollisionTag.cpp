/*
 * Keeps the tag of the last object collided with; a collision without an object leaves it
 * unchanged.
 */
#include "combat/GetCollisionTag.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"

namespace Ostrel {

void GetCollisionTag::OnCollisionEnter(const engine::Collision& collision) {
  if (engine::GameObject* other = collision.gameObject()) contactTag = other->tag();
}

}  // namespace Ostrel
