#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/navigation/NavBox.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavMeshData;

// The navigation meshes of the loaded map, one per agent type, and the agent-type registry.
//
// Agent types are registered by name. Id 0 is always "Humanoid" (the default settings); every
// other name gets the next free id the first time it is registered, and keeps it until the
// process statics are reset. There is one area, "Walkable" (0); area masks have bit i for area i.
class NavMesh {
 public:
  static constexpr int AllAreas = -1;
  // For queries: search every built mesh rather than one agent type's.
  static constexpr int AnyAgentType = INT_MIN;
  // How far a point is looked for on the mesh when an agent is placed, warped or sent somewhere
  // and when a path is calculated: this far to either side, and this far up or down.
  static constexpr float kSnapHorizontal = 2.f;
  static constexpr float kSnapVertical = 4.f;

  // Registers (or updates the sizes of) the agent type named in `settings`; returns its id.
  static int AddAgentType(const NavMeshBuildSettings& settings);
  // -1 when no agent type has that name.
  static int GetAgentTypeID(std::string_view name);
  static int GetSettingsCount();
  // The settings by registry order / by id; agentTypeID is -1 when there is none.
  static NavMeshBuildSettings GetSettingsByIndex(int index);
  static NavMeshBuildSettings GetSettingsByID(int agentTypeID);
  // "" when there is none.
  static std::string GetSettingsNameFromID(int agentTypeID);
  // 0 for "Walkable"; -1 for any other name.
  static int GetAreaFromName(std::string_view name);

  // Registers the agent type and bakes its mesh from the map's boxes (see NavMeshBuilder),
  // replacing any mesh it had; agents standing on the old mesh are placed again on the new one.
  // False, with the type left without a mesh, when nothing walkable could be built.
  // `bakedFile` names the mesh baked ahead of time for this input, if there is one: it is
  // loaded instead of baked when it matches (see NavMeshBuilder::Build).
  static bool Build(const NavMeshBuildSettings& agent, const std::vector<NavBox>& ground,
                    const std::vector<NavBox>& obstacles, std::string_view bakedFile = {});
  static bool HasNavMesh(int agentTypeID);

  // The nearest point of the mesh within `maxDistance` (straight line) of `sourcePosition`, on
  // a polygon of `areaMask`. On a miss `hit` reads hit false, position and distance infinite.
  static bool SamplePosition(const glm::vec3& sourcePosition, NavMeshHit& hit, float maxDistance,
                             int areaMask, int agentTypeID = AnyAgentType);

  // The route from `sourcePosition` to `targetPosition`, both first moved to the nearest mesh
  // point (see kSnap*). True for a complete or partial route; false, with an invalid empty
  // path, when either end is off the mesh. With AnyAgentType the first built mesh that has the
  // source on it is used.
  static bool CalculatePath(const glm::vec3& sourcePosition, const glm::vec3& targetPosition,
                            int areaMask, NavMeshPath& path, int agentTypeID = AnyAgentType);

  // Drops every mesh; the agent types stay registered.
  static void RemoveAllNavMeshData();
  // A number that changes whenever a mesh is built or dropped, never coming back: a route kept
  // from an earlier query holds while it reads the same.
  static std::uint64_t MeshesStamp();

  // The mesh of an agent type, for the agents; null when it has none. Valid for one call.
  static const NavMeshData* DataFor(int agentTypeID);
};

}  // namespace engine
