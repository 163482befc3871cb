#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/NavBox.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace engine {

class NavMeshData;

// Voxelizes map boxes with Recast and bakes one Detour mesh for one agent size.
//
// Ground boxes give walkable surfaces (their tops, and any face no steeper than agentSlope);
// obstacle boxes are solid and never walkable, so the mesh keeps agentRadius away from them,
// and ground under anything lower than agentHeight is dropped. Boxes with a non-finite or
// non-positive size are skipped. Fails (null, with a log line) on bad agent settings, when no
// ground is left, or when the result is empty or too large for one Detour tile.
class NavMeshBuilder {
 public:
  static std::unique_ptr<NavMeshData> Build(const NavMeshBuildSettings& agent,
                                            const std::vector<NavBox>& ground,
                                            const std::vector<NavBox>& obstacles);
};

}  // namespace engine
