#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <glm/glm.hpp>

#include "engine/navigation/NavMeshPath.h"

namespace engine {

// One baked Detour mesh and its query object: the searches the navigation facade and the agents
// run. Area masks are the engine's (bit i = area i); a mask of 0 finds nothing.
class NavMeshData {
 public:
  // Takes ownership of tile data allocated by dtCreateNavMeshData; null when Detour refuses it.
  static std::unique_ptr<NavMeshData> Create(unsigned char* data, int size);
  ~NavMeshData();
  NavMeshData(const NavMeshData&) = delete;
  NavMeshData& operator=(const NavMeshData&) = delete;

  // Every mesh gets a new number, so agents notice when the mesh under them was replaced.
  std::uint64_t generation() const { return generation_; }

  // The point of the mesh nearest to `p` (straight-line distance) among the polygons inside the
  // box `p` ± `halfExtents`; false when there is none.
  bool FindNearest(const glm::vec3& p, const glm::vec3& halfExtents, int areaMask, dtPolyRef& ref,
                   glm::vec3& point) const;
  // Straight-line corners from `start` (on `startRef`) toward `end` (on `endRef`), start and end
  // included. Partial when `end` cannot be reached: the corners then end at the nearest
  // reachable point.
  NavMeshPathStatus FindPath(dtPolyRef startRef, const glm::vec3& start, dtPolyRef endRef,
                             const glm::vec3& end, int areaMask,
                             std::vector<glm::vec3>& corners) const;
  // Slides from `from` toward `to` over the surface, never leaving the mesh; `ref` follows the
  // polygon the walker ends on and the height is the surface's.
  glm::vec3 MoveAlongSurface(dtPolyRef& ref, const glm::vec3& from, const glm::vec3& to,
                             int areaMask) const;
  bool IsValid(dtPolyRef ref) const;
  // Bit mask of the area of a polygon.
  int AreaMaskOf(dtPolyRef ref) const;

 private:
  NavMeshData() = default;
  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  std::uint64_t generation_ = 0;
  glm::vec3 bmin_{0.f}, bmax_{0.f};
};

}  // namespace engine
