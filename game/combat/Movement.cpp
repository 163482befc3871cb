/*
 * Moves its object by movementVector units per second, whatever the frame rate.
 */
#include "combat/Movement.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Movement::Update() {
  transform()->SetPosition(transform()->position() + movementVector * engine::Time::deltaTime);
}
