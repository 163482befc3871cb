#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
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
  // The same input (agent sizes and boxes) gives the same mesh without a second bake: built
  // meshes are kept for the life of the program (a few of the latest), past resets.
  // `bakedFile`, when given, names a file baked ahead of time (see NavMeshFile): its tile is
  // taken when it was baked from this very input and is whole; otherwise one line says why
  // and the mesh is baked here.
  static std::unique_ptr<NavMeshData> Build(const NavMeshBuildSettings& agent,
                                            const std::vector<NavBox>& ground,
                                            const std::vector<NavBox>& obstacles,
                                            std::string_view bakedFile = {});
  // How many bakes the program has done (reuses and baked files not counted).
  static std::uint64_t BakeCount();

  // The Detour tile of one bake, as Build would make it; empty (with a log line) on failure.
  // Always bakes: the baker's and the tests' way to a fresh tile.
  static std::vector<unsigned char> Bake(const NavMeshBuildSettings& agent,
                                         const std::vector<NavBox>& ground,
                                         const std::vector<NavBox>& obstacles);
  // Everything the tile depends on, as bytes: the sizes of the agent (not its name or id) and
  // every box, in order.
  static std::string InputKey(const NavMeshBuildSettings& agent, const std::vector<NavBox>& ground,
                              const std::vector<NavBox>& obstacles);
};

}  // namespace engine
