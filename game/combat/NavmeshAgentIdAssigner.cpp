/*
 * Once at start, matches the current map against four known names and gives the NavMeshAgent on
 * the same object the type id found under that map's agent name.
 */
#include "combat/NavmeshAgentIdAssigner.h"

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "match/MapPartsManager.h"

int NavmeshAgentIdAssigner::GetAgenTypeIDByName(std::string_view agentTypeName) const {
  return engine::NavMesh::GetAgentTypeID(agentTypeName);
}

void NavmeshAgentIdAssigner::Start() {
  auto* agent = GetComponent<engine::NavMeshAgent>();
  if (!agent) return;
  const std::string& map = MapPartsManager::CurrentMap;
  const std::string* name = nullptr;
  if (map == Constants::IndustrialMap)
    name = &_industrialAgent;
  else if (map == Constants::DirtMap)
    name = &_dirtMapAgent;
  else if (map == Constants::WinterMap)
    name = &_winterMapAgent;
  else if (map == Constants::SciFiMap)
    name = &_scifiAgent;
  // A map outside the four leaves `name` null and gets id 0, without any lookup.
  agent->SetAgentTypeID(name ? GetAgenTypeIDByName(*name) : 0);
}
