/*
 * Starts the level's narration the first time an object tagged Player enters this trigger.
 */
#include "missions/HostageModePositionAfterGuardKilled.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "missions/RescueHostessLevel.h"

void HostageModePositionAfterGuardKilled::OnTriggerEnter(engine::Collider* other) {
  if (_playerEntered || !other || other->gameObject()->tag() != "Player") return;
  // Set before the level lookup, so later entries do nothing even if no level was found.
  _playerEntered = true;
  if (auto* level = RescueHostessLevel::GetInstance()) level->StartNarrationAfterGuardDied();
}
