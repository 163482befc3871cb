/*
 * Keeps an agent that was already assigned and otherwise takes the one on its own object.
 */
#include "combat/ReturnNavmeshInfo.h"

#include "engine/Engine.h"
#include "engine/navigation/NavMeshAgent.h"

void ReturnNavmeshInfo::Awake() {
  if (!agent) agent = GetComponent<engine::NavMeshAgent>();
}
