/*
 * Looks up the object with the player's tag once in Start and keeps its FPSController for the
 * ladder.
 */
#include "combat/LadderTrigger.h"

#include "combat/FPSController.h"
#include "core/Constants.h"
#include "engine/core/GameObject.h"

namespace Ostrel {

void LadderTrigger::Start() {
  if (engine::GameObject* player = engine::GameObject::FindWithTag(Constants::PlayersTag))
    controller = player->GetComponent<FPSController>();
}

}  // namespace Ostrel
