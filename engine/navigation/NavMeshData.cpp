/*
 * Answers nearest-point, path and slide queries on a single-tile Detour mesh. Create hands the
 * tile to the mesh and binds the query object to it; the searches then run on that pair.
 * FindNearest turns a position into the polygon ref that FindPath and MoveAlongSurface start from.
 * Detour failures come back as null, false, PathInvalid or the unmoved position.
 */
#include "engine/navigation/NavMeshData.h"

#include <DetourCommon.h>

#include <limits>

namespace engine {

namespace {
constexpr int kMaxNodes = 4096;
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;
constexpr int kMaxVisited = 64;

// Starts at 1, so no created mesh shares the 0 that generation_ holds before Create fills it.
std::uint64_t nextGeneration = 1;

// Detour admits a polygon when its flags share a bit with the include flags: mask 5 admits flags 1
// or 4, mask 0 nothing. Bits above 15 are dropped, as Detour's flags are 16 bits wide.
dtQueryFilter FilterFor(int areaMask) {
  dtQueryFilter f;
  f.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
  f.setExcludeFlags(0);
  return f;
}

// Keeps the polygon whose closest point is nearest to the probe, by true distance (Detour's
// own nearest-polygon search favours polygons under the probe).
class NearestCollector : public dtPolyQuery {
 public:
  NearestCollector(const dtNavMeshQuery& q, const glm::vec3& p) : query_(q), probe_(p) {}
  void process(const dtMeshTile* /*tile*/, dtPoly** /*polys*/, dtPolyRef* refs,
               int count) override {
    // Detour may deliver one query's polygons in several batches, so the best match carries over
    // between calls.
    for (int i = 0; i < count; ++i) {
      glm::vec3 c;
      if (dtStatusFailed(query_.closestPointOnPoly(refs[i], &probe_.x, &c.x, nullptr))) continue;
      glm::vec3 d = c - probe_;
      float d2 = glm::dot(d, d);
      if (d2 < best) {
        best = d2;
        ref = refs[i];
        point = c;
      }
    }
  }
  float best = std::numeric_limits<float>::infinity();
  dtPolyRef ref = 0;
  glm::vec3 point{0.f};

 private:
  const dtNavMeshQuery& query_;
  glm::vec3 probe_;
};
}  // namespace

std::unique_ptr<NavMeshData> NavMeshData::Create(unsigned char* data, int size) {
  std::unique_ptr<NavMeshData> d(new NavMeshData());
  d->mesh_ = dtAllocNavMesh();
  if (!d->mesh_ || dtStatusFailed(d->mesh_->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);  // init did not take it
    return nullptr;
  }
  d->query_ = dtAllocNavMeshQuery();
  // The mesh owns the tile from here on, so on failure the destructor frees everything.
  if (!d->query_ || dtStatusFailed(d->query_->init(d->mesh_, kMaxNodes))) return nullptr;
  const dtMeshTile* tile = static_cast<const dtNavMesh*>(d->mesh_)->getTile(0);
  if (!tile || !tile->header) return nullptr;
  d->bmin_ = glm::vec3(tile->header->bmin[0], tile->header->bmin[1], tile->header->bmin[2]);
  d->bmax_ = glm::vec3(tile->header->bmax[0], tile->header->bmax[1], tile->header->bmax[2]);
  d->generation_ = nextGeneration++;
  return d;
}

NavMeshData::~NavMeshData() {
  // The query points into the mesh, so it goes first; both calls accept the null left by a failed
  // Create.
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

bool NavMeshData::FindNearest(const glm::vec3& p, const glm::vec3& halfExtents, int areaMask,
                              dtPolyRef& ref, glm::vec3& point) const {
  // Search only where the box meets the mesh: Detour walks every tile position a box covers,
  // so a huge search box would take forever on its own.
  glm::vec3 lo = glm::max(p - halfExtents, bmin_), hi = glm::min(p + halfExtents, bmax_);
  if (lo.x > hi.x || lo.y > hi.y || lo.z > hi.z) return false;
  // With mesh x from 0 to 10, p.x 12 and half extent 3, lo is 9 and hi 10, giving center 9.5 and
  // half 0.501. The padding gives a flat overlap some thickness.
  glm::vec3 center = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f + glm::vec3(1e-3f);
  dtQueryFilter filter = FilterFor(areaMask);
  NearestCollector collect(*query_, p);
  if (dtStatusFailed(query_->queryPolygons(&center.x, &half.x, &filter, &collect)) || !collect.ref)
    return false;
  ref = collect.ref;
  point = collect.point;
  return true;
}

NavMeshPathStatus NavMeshData::FindPath(dtPolyRef startRef, const glm::vec3& start,
                                        dtPolyRef endRef, const glm::vec3& end, int areaMask,
                                        std::vector<glm::vec3>& corners) const {
  corners.clear();
  // Room for the longest answer at once: a list kept by its caller never grows again.
  corners.reserve(kMaxCorners);
  dtQueryFilter filter = FilterFor(areaMask);
  dtPolyRef polys[kMaxPathPolys];
  int count = 0;
  dtStatus s =
      query_->findPath(startRef, endRef, &start.x, &end.x, &filter, polys, &count, kMaxPathPolys);
  if (dtStatusFailed(s) || count == 0) return NavMeshPathStatus::PathInvalid;
  // A corridor cut off at kMaxPathPolys also stops short of endRef, so it counts as partial.
  bool partial = polys[count - 1] != endRef || dtStatusDetail(s, DT_PARTIAL_RESULT);
  glm::vec3 goal = end;
  // A partial corridor ends somewhere else: aim at its last polygon's point nearest the goal.
  if (polys[count - 1] != endRef)
    query_->closestPointOnPoly(polys[count - 1], &end.x, &goal.x, nullptr);
  float straight[kMaxCorners * 3];
  unsigned char flags[kMaxCorners];
  dtPolyRef refs[kMaxCorners];
  int n = 0;
  s = query_->findStraightPath(&start.x, &goal.x, polys, count, straight, flags, refs, &n,
                               kMaxCorners);
  if (dtStatusFailed(s) || n == 0) return NavMeshPathStatus::PathInvalid;
  for (int i = 0; i < n; ++i)
    corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
  return partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

glm::vec3 NavMeshData::MoveAlongSurface(dtPolyRef& ref, const glm::vec3& from, const glm::vec3& to,
                                        int areaMask) const {
  dtQueryFilter filter = FilterFor(areaMask);
  glm::vec3 result = from;
  dtPolyRef visited[kMaxVisited];
  int n = 0;
  if (dtStatusFailed(query_->moveAlongSurface(ref, &from.x, &to.x, &filter, &result.x, visited, &n,
                                              kMaxVisited)) ||
      n == 0)
    return from;
  ref = visited[n - 1];
  float h = result.y;
  // Detour's slide does not settle the height, so it is looked up on the final polygon; if that
  // fails, y stays as the slide left it.
  if (dtStatusSucceed(query_->getPolyHeight(ref, &result.x, &h))) result.y = h;
  return result;
}

bool NavMeshData::IsValid(dtPolyRef ref) const {
  // A ref from a replaced mesh can still pass here, which is why generation() must be compared
  // too.
  return ref != 0 && mesh_->isValidPolyRef(ref);
}

int NavMeshData::AreaMaskOf(dtPolyRef ref) const {
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  if (dtStatusFailed(mesh_->getTileAndPolyByRef(ref, &tile, &poly))) return 0;
  // Area 3 gives 8. This reads the polygon's area while FilterFor tests its flags, so the masks
  // agree only if the bake sets flag bit i for area i.
  return 1 << poly->getArea();
}

}  // namespace engine
