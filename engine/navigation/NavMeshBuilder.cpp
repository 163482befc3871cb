/*
 * Turns boxes into a Detour navigation mesh. A request is answered from tiles kept in memory if
 * the input matches byte for byte, then from a file baked ahead of time, and otherwise by running
 * the Recast steps from triangles through voxels, regions and contours to polygons. All three
 * routes end in the same tile bytes, which are copied into Detour's memory to make the mesh. A
 * failed bake is an empty tile, which the caller receives as null.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshFile.h"

namespace engine {

namespace {

// The largest grid built in one go; beyond it the voxels grow so a huge box cannot exhaust
// memory.
constexpr long kMaxCells = 4096L * 4096L;
// Heightfield spans hold 13-bit heights.
constexpr float kMaxVoxelRows = 8000.f;

// Flat arrays as Recast takes them: three floats per vertex, three indices per triangle, one area
// per triangle. Ground triangles come before obstacle triangles, and Bake relies on that order to
// mark the ground alone.
struct Soup {
  std::vector<float> verts;
  std::vector<int> tris;
  std::vector<unsigned char> areas;
};

bool Finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Boxes that fail are skipped by Bake without a message. The last test rejects a rotation too
// close to zero length to be normalized.
bool Usable(const NavBox& b) {
  return Finite(b.center) && Finite(b.size) && b.size.x > 0.f && b.size.y > 0.f && b.size.z > 0.f &&
         std::isfinite(b.rotation.w) && std::isfinite(b.rotation.x) &&
         std::isfinite(b.rotation.y) && std::isfinite(b.rotation.z) &&
         glm::dot(b.rotation, b.rotation) > 1e-6f;
}

// Appends the box's 12 triangles, each wound so its normal points out of the box: Recast
// decides walkability from that normal.
void AddBox(const NavBox& box, bool solidOnly, Soup& soup) {
  glm::quat q = glm::normalize(box.rotation);
  glm::vec3 h = box.size * 0.5f;
  std::array<glm::vec3, 8> c;
  for (int i = 0; i < 8; ++i) {
    // The bits of the index pick the signs: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is
    // thus +x, -y, +z.
    glm::vec3 local((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    c[i] = box.center + q * local;
  }
  // Each face lists its corners around the rim, so splitting from the first corner into (0, 1, 2)
  // and (0, 2, 3) covers it without overlap.
  static constexpr int kQuads[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                       {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
  int base = static_cast<int>(soup.verts.size() / 3);
  for (const glm::vec3& v : c) soup.verts.insert(soup.verts.end(), {v.x, v.y, v.z});
  for (const auto& quad : kQuads) {
    for (int t = 0; t < 2; ++t) {
      int a = quad[0], b = quad[1 + t], d = quad[2 + t];
      glm::vec3 n = glm::cross(c[b] - c[a], c[d] - c[a]);
      glm::vec3 mid = (c[a] + c[b] + c[d]) / 3.f;
      // The faces are not listed with consistent winding, so it is settled here. For the top
      // triangle 2, 3, 7 the cross product points down while the face lies above the center; the
      // dot product is negative and two corners are swapped.
      if (glm::dot(n, mid - box.center) < 0.f) std::swap(b, d);
      soup.tris.insert(soup.tris.end(), {base + a, base + b, base + d});
      // Every triangle starts out unwalkable; Bake later raises the ground triangles that are flat
      // enough.
      soup.areas.push_back(solidOnly ? RC_NULL_AREA : 0);
    }
  }
}

// Recast voxelizes surfaces, so a box taller than the agent would leave the ground inside it
// walkable: an island no one can reach, which a nearest-point search could still pick. Filling
// the box's columns with one solid span closes it. Lower boxes need no fill: the clearance
// under them already drops the ground.
void FillSolid(const NavBox& box, const rcConfig& cfg, int flagMergeThr, rcContext& ctx,
               rcHeightfield& hf) {
  glm::quat q = glm::normalize(box.rotation);
  glm::vec3 h = box.size * 0.5f;
  glm::vec3 lo(INFINITY), hi(-INFINITY);
  for (int i = 0; i < 8; ++i) {
    glm::vec3 c = box.center +
                  q * glm::vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  // The cells under the box's world bounds, cut to the grid. With bmin at 0 and cells of 0.25, an
  // edge at 1.1 falls in cell 4.
  int x0 = std::max(0, static_cast<int>(std::floor((lo.x - cfg.bmin[0]) / cfg.cs)));
  int x1 = std::min(cfg.width - 1, static_cast<int>(std::floor((hi.x - cfg.bmin[0]) / cfg.cs)));
  int z0 = std::max(0, static_cast<int>(std::floor((lo.z - cfg.bmin[2]) / cfg.cs)));
  int z1 = std::min(cfg.height - 1, static_cast<int>(std::floor((hi.z - cfg.bmin[2]) / cfg.cs)));
  // Heights count voxel rows from the grid's floor. Rounding the bottom down and the top up makes
  // the span cover the whole box, and the clamp keeps it within what a span can store.
  int smin = std::clamp(static_cast<int>(std::floor((lo.y - cfg.bmin[1]) / cfg.ch)), 0,
                        RC_SPAN_MAX_HEIGHT);
  int smax =
      std::clamp(static_cast<int>(std::ceil((hi.y - cfg.bmin[1]) / cfg.ch)), 0, RC_SPAN_MAX_HEIGHT);
  if (smax <= smin) return;
  glm::quat inv = glm::inverse(q);
  for (int z = z0; z <= z1; ++z)
    for (int x = x0; x <= x1; ++x) {
      glm::vec3 cell(cfg.bmin[0] + (static_cast<float>(x) + 0.5f) * cfg.cs, box.center.y,
                     cfg.bmin[2] + (static_cast<float>(z) + 0.5f) * cfg.cs);
      // Testing the cell's center in the box's own axes makes a box turned about the vertical fill
      // its turned footprint, not the larger rectangle around it.
      glm::vec3 local = inv * (cell - box.center);
      if (std::fabs(local.x) > h.x || std::fabs(local.z) > h.z) continue;
      rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(smin),
                static_cast<unsigned short>(smax), RC_NULL_AREA, flagMergeThr);
    }
}

// One overload per Recast type, each calling the matching free function, so every early return in
// Bake releases what was built so far.
struct RecastFree {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RcPtr = std::unique_ptr<T, RecastFree>;

// The empty vector is what Build reads as no mesh.
std::vector<unsigned char> Fail(const NavMeshBuildSettings& agent, const std::string& why) {
  Log::Warning("navigation mesh \"" + agent.agentTypeName + "\" not built: " + why);
  return {};
}

}  // namespace

namespace {
// Built tiles by build input. A map's mesh costs as much as a whole fight to bake, and a scene
// loaded again (or every test arena of the same geometry) asks for the same one: the tile is a
// pure function of the input, so it is kept for the life of the program, past resets.
struct CachedTile {
  // The whole input, not a hash of it, so two different inputs cannot be taken for each other.
  std::string key;
  std::vector<unsigned char> tile;
};
// When full, the tile stored first is dropped; a hit does not move a tile back in line.
constexpr std::size_t kCachedTiles = 8;
// Counts runs of Bake, failed ones included; tiles from memory or from a file do not count.
std::uint64_t bakes = 0;

std::vector<CachedTile>& tileCache() {
  static std::vector<CachedTile> cache;
  return cache;
}

// Copies raw bytes, so it must be given types without pointers or padding: stray padding bytes
// would make equal inputs look different.
template <class T>
void Append(std::string& key, const T& value) {
  key.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

void AppendBoxes(std::string& key, const std::vector<NavBox>& boxes) {
  // The count marks where one list ends, so moving a box from the ground to the obstacles changes
  // the key. The order of the boxes matters as well.
  Append(key, boxes.size());
  for (const NavBox& b : boxes) {
    Append(key, b.center);
    Append(key, b.size);
    Append(key, b.rotation);
  }
}

// Works on a copy in Detour's allocator, so the caller's bytes stay free to be kept and each mesh
// made from them has its own data.
std::unique_ptr<NavMeshData> FromTile(const std::vector<unsigned char>& tile) {
  auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
  if (!data) return nullptr;
  std::memcpy(data, tile.data(), tile.size());
  return NavMeshData::Create(data, static_cast<int>(tile.size()));
}
}  // namespace

// The agent type's name and id are left out, so two types of the same size on the same map share
// one tile. Any new setting that affects the bake must be added here, or a stale tile would be
// returned for it.
std::string NavMeshBuilder::InputKey(const NavMeshBuildSettings& agent,
                                     const std::vector<NavBox>& ground,
                                     const std::vector<NavBox>& obstacles) {
  std::string key;
  for (float v :
       {agent.agentRadius, agent.agentHeight, agent.agentClimb, agent.agentSlope, agent.voxelSize})
    Append(key, v);
  AppendBoxes(key, ground);
  AppendBoxes(key, obstacles);
  return key;
}

std::unique_ptr<NavMeshData> NavMeshBuilder::Build(const NavMeshBuildSettings& agent,
                                                   const std::vector<NavBox>& ground,
                                                   const std::vector<NavBox>& obstacles,
                                                   std::string_view bakedFile) {
  std::string key = InputKey(agent, ground, obstacles);
  for (const CachedTile& c : tileCache())
    if (c.key == key) return FromTile(c.tile);
  // Moves the key away, so it can run just once per call; both uses are followed by a return.
  auto keep = [&key](std::vector<unsigned char> tile) {
    auto& cache = tileCache();
    if (cache.size() >= kCachedTiles) cache.erase(cache.begin());
    cache.push_back({std::move(key), std::move(tile)});
  };
  if (!bakedFile.empty()) {
    std::string path(bakedFile), why;
    auto tile = NavMeshFile::Read(path, NavMeshFile::InputDigest(agent, ground, obstacles), why);
    if (!tile.empty()) {
      if (auto data = FromTile(tile)) {
        keep(std::move(tile));
        return data;
      }
      why = "Detour refused it";
    }
    Log::Warning(path + ": navigation mesh not loaded (" + why + "); baking it instead");
  }
  auto built = Bake(agent, ground, obstacles);
  ++bakes;
  // Failures are not kept, so the same bad input is baked again on the next request.
  if (built.empty()) return nullptr;
  // The mesh is made before the bytes are moved into the cache.
  auto data = FromTile(built);
  keep(std::move(built));
  return data;
}

std::uint64_t NavMeshBuilder::BakeCount() {
  return bakes;
}

std::vector<unsigned char> NavMeshBuilder::Bake(const NavMeshBuildSettings& agent,
                                                const std::vector<NavBox>& ground,
                                                const std::vector<NavBox>& obstacles) {
  // Written as negated comparisons so that NaN, which fails every comparison, is rejected too.
  if (!(agent.agentRadius > 0.f) || !(agent.agentHeight > 0.f) || !(agent.agentClimb >= 0.f) ||
      !(agent.agentSlope >= 0.f && agent.agentSlope < 90.f) || !std::isfinite(agent.agentRadius) ||
      !std::isfinite(agent.agentHeight) || !std::isfinite(agent.agentClimb) ||
      !(agent.voxelSize >= 0.f) || !std::isfinite(agent.voxelSize))
    return Fail(agent, "bad agent settings");

  Soup soup;
  // The ground is rasterized first: an obstacle's solid then covers it where they overlap.
  for (const NavBox& b : ground)
    if (Usable(b)) AddBox(b, false, soup);
  if (soup.tris.empty()) return Fail(agent, "no ground");
  // There is one area per triangle, so this is the number of ground triangles. Passing it as the
  // count below leaves obstacle triangles unwalkable, even their flat tops.
  std::size_t groundTris = soup.areas.size();
  for (const NavBox& b : obstacles)
    if (Usable(b)) AddBox(b, true, soup);

  const int nv = static_cast<int>(soup.verts.size() / 3);
  const int nt = static_cast<int>(soup.tris.size() / 3);
  rcContext ctx(false);
  // At a slope of 45 degrees a triangle's normal needs an upward part above about 0.707. The
  // undersides of ground boxes point down and stay unwalkable.
  rcMarkWalkableTriangles(&ctx, agent.agentSlope, soup.verts.data(), nv, soup.tris.data(),
                          static_cast<int>(groundTris), soup.areas.data());

  rcConfig cfg;
  std::memset(&cfg, 0, sizeof(cfg));
  rcCalcBounds(soup.verts.data(), nv, cfg.bmin, cfg.bmax);
  float extentX = cfg.bmax[0] - cfg.bmin[0], extentY = cfg.bmax[1] - cfg.bmin[1],
        extentZ = cfg.bmax[2] - cfg.bmin[2];
  cfg.cs = agent.voxelSize > 0.f ? agent.voxelSize : agent.agentRadius * 0.5f;
  cfg.cs = std::max(cfg.cs, 0.05f);
  // For ground 2000 by 2000 at cell size 0.25 this is about 64 million cells, 3.8 times the limit.
  // The size grows by the root of that, 1.95, and 1 percent more, to about 0.493, which gives some
  // 4056 cells a side.
  double cells = (extentX / cfg.cs + 1.0) * (extentZ / cfg.cs + 1.0);
  if (cells > static_cast<double>(kMaxCells))
    cfg.cs *= static_cast<float>(std::sqrt(cells / static_cast<double>(kMaxCells))) * 1.01f;
  // Rows are half a cell high, 0.125 for cells of 0.25. A map 2000 units tall would need 16000 of
  // them, so the row height becomes 2000 / 8000 = 0.25.
  cfg.ch = std::max(cfg.cs * 0.5f, 0.05f);
  if (extentY / cfg.ch > kMaxVoxelRows) cfg.ch = extentY / kMaxVoxelRows;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  cfg.walkableSlopeAngle = agent.agentSlope;
  // Rounding goes against the agent: height and radius up, climb down. With the default sizes,
  // cells of 0.25 and rows of 0.125, these are 16 rows, 3 rows (0.4 / 0.125 = 3.2) and 2 cells.
  cfg.walkableHeight = std::clamp(static_cast<int>(std::ceil(agent.agentHeight / cfg.ch)), 1, 255);
  cfg.walkableClimb = std::clamp(static_cast<int>(std::floor(agent.agentClimb / cfg.ch)), 0, 255);
  cfg.walkableRadius = std::clamp(static_cast<int>(std::ceil(agent.agentRadius / cfg.cs)), 0, 255);
  // Recast counts this in cells: 12 units at a cell size of 0.25 are 48.
  cfg.maxEdgeLen = static_cast<int>(12.f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Areas in cells, so their real size follows the cell size: at 0.25, 16 cells are 1 square unit
  // and 400 are 25.
  cfg.minRegionArea = 4 * 4;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  cfg.detailSampleDist = cfg.cs * 6.f;
  cfg.detailSampleMaxError = cfg.ch;

  RcPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid ||
      !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return Fail(agent, "out of memory");
  if (!rcRasterizeTriangles(&ctx, soup.verts.data(), nv, soup.tris.data(), soup.areas.data(), nt,
                            *solid, cfg.walkableClimb))
    return Fail(agent, "rasterization failed");
  for (const NavBox& b : obstacles)
    if (Usable(b) && b.size.y >= agent.agentHeight)
      FillSolid(b, cfg, cfg.walkableClimb, ctx, *solid);
  // This step can make spans walkable: an obstacle top no more than the climb above walkable
  // ground becomes a step. It runs first so the ledge and clearance filters also judge those
  // spans.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
    return Fail(agent, "compaction failed");
  // The compact field holds its own data, so the voxel grid's memory is given back before the
  // later steps allocate theirs.
  solid.reset();
  // Shrinking by the radius comes before the regions, so the mesh's edge is where the agent's
  // center may go. The distance field must exist before regions are grown from it.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
    return Fail(agent, "region building failed");

  RcPtr<rcContourSet> contours(rcAllocContourSet());
  if (!contours ||
      !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
    return Fail(agent, "contour building failed");
  RcPtr<rcPolyMesh> mesh(rcAllocPolyMesh());
  if (!mesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh))
    return Fail(agent, "polygon building failed");
  // Checked ahead of the detail step, so a map with no room for the agent is reported as a failure
  // and not kept as an empty mesh.
  if (mesh->npolys == 0) return Fail(agent, "nothing walkable");
  RcPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
  if (!detail || !rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist,
                                        cfg.detailSampleMaxError, *detail))
    return Fail(agent, "detail building failed");

  // One area, "Walkable" (0); a polygon's flags hold the bit of its area so area masks can be
  // used as Detour include flags.
  for (int i = 0; i < mesh->npolys; ++i) {
    mesh->areas[i] = 0;
    mesh->flags[i] = 1;
  }

  // The structure points into mesh and detail without copying, so both must live until the tile is
  // created. The agent's sizes go in as world units here, not as the voxel counts used above.
  dtNavMeshCreateParams params;
  std::memset(&params, 0, sizeof(params));
  params.verts = mesh->verts;
  params.vertCount = mesh->nverts;
  params.polys = mesh->polys;
  params.polyAreas = mesh->areas;
  params.polyFlags = mesh->flags;
  params.polyCount = mesh->npolys;
  params.nvp = mesh->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  params.walkableHeight = agent.agentHeight;
  params.walkableRadius = agent.agentRadius;
  params.walkableClimb = agent.agentClimb;
  rcVcopy(params.bmin, mesh->bmin);
  rcVcopy(params.bmax, mesh->bmax);
  // Recast's surfaces come out one voxel row above the geometry's tops; lower the mesh so
  // agents stand on the ground itself.
  params.bmin[1] -= cfg.ch;
  params.bmax[1] -= cfg.ch;
  // Polygon vertices are stored relative to bmin and moved with it; detail vertices are in world
  // coordinates and need their own shift.
  for (int i = 0; i < detail->nverts; ++i) detail->verts[i * 3 + 1] -= cfg.ch;
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return Fail(agent, "too large for one tile");
  // Copied out because the buffer came from Detour's allocator and has to go back through dtFree.
  std::vector<unsigned char> tile(data, data + size);
  dtFree(data);
  // Detour must take it before it is kept.
  if (!FromTile(tile)) return Fail(agent, "Detour refused the mesh");
  return tile;
}

}  // namespace engine
