#pragma once

#include <string>

namespace engine {

// One navigation agent type: the size of the walker a mesh is built for. Agent types are
// registered by name (NavMesh::AddAgentType or NavMesh::Build); the name is what map data and
// game code look the type up by.
struct NavMeshBuildSettings {
  std::string agentTypeName = "Humanoid";
  // Filled in by the registry: the id NavMesh::GetAgentTypeID returns for the name.
  int agentTypeID = 0;
  float agentRadius = 0.5f;  // walls and obstacles are kept this far from the walkable area
  float agentHeight = 2.f;   // clearance needed under anything overhead
  float agentClimb = 0.4f;   // highest step walked up without a ramp
  float agentSlope = 45.f;   // steepest walkable surface, degrees
  // Horizontal size of one voxel of the build; 0 picks half the agent radius. Smaller is more
  // exact and slower to build.
  float voxelSize = 0.f;
};

}  // namespace engine
