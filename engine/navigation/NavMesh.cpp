/*
 * Keeps the registered agent types and at most one navigation mesh for each, and answers position
 * and path queries against them. Build registers the agent type, replaces its mesh and leaves the
 * construction to NavMeshBuilder. Queries walk the meshes in ascending agent id, either one type's
 * or all with AnyAgentType, and leave the polygon search to NavMeshData. Changes to the set of
 * meshes advance a stamp, so callers can tell when something they kept from a mesh is out of date.
 */
#include "engine/navigation/NavMesh.h"

#include <cmath>
#include <map>
#include <memory>

#include "engine/core/ProcessStatics.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshData.h"

namespace engine {

namespace {
// Sample boxes wider than this are clamped; Detour's search quantizes them.
constexpr float kMaxSampleDistance = 1e6f;

// Owns the meshes, keyed by agent type id. Ids are handed out from nextId; 0 belongs to the
// default type.
struct Registry {
  std::vector<NavMeshBuildSettings> types;
  std::map<int, std::unique_ptr<NavMeshData>> meshes;
  int nextId = 1;
};

// Counts every change of the meshes; a process reset keeps counting, so no stamp read before
// it matches one read after.
std::uint64_t meshesStamp = 1;

Registry& registry() {
  static Registry r;
  return r;
}

void ResetRegistry() {
  Registry& r = registry();
  r.meshes.clear();
  ++meshesStamp;
  r.types.clear();
  NavMeshBuildSettings humanoid;
  humanoid.agentTypeID = 0;
  r.types.push_back(humanoid);
  r.nextId = 1;
}

const bool registered = ProcessStatics::Register(ResetRegistry);

// An empty list means the registry has not been set up yet. Going through here guarantees that the
// default type 0 exists before any lookup or addition.
Registry& types() {
  Registry& r = registry();
  if (r.types.empty()) ResetRegistry();
  return r;
}

bool Finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Infinite distance and position keep a miss from being mistaken for a point at the origin.
void Miss(NavMeshHit& hit) {
  hit = NavMeshHit{};
  hit.position = glm::vec3(INFINITY);
  hit.distance = INFINITY;
}
}  // namespace

// The name is the key and the id passed in is ignored. A known name gets new settings but keeps
// its id, so a mesh stored under that id stays reachable; the first new name after a reset gets 1,
// the next 2.
int NavMesh::AddAgentType(const NavMeshBuildSettings& settings) {
  Registry& r = types();
  for (auto& t : r.types)
    if (t.agentTypeName == settings.agentTypeName) {
      int id = t.agentTypeID;
      t = settings;
      t.agentTypeID = id;
      return id;
    }
  NavMeshBuildSettings added = settings;
  added.agentTypeID = r.nextId++;
  r.types.push_back(added);
  return added.agentTypeID;
}

int NavMesh::GetAgentTypeID(std::string_view name) {
  for (const auto& t : types().types)
    if (t.agentTypeName == name) return t.agentTypeID;
  return -1;
}

int NavMesh::GetSettingsCount() {
  return static_cast<int>(types().types.size());
}

NavMeshBuildSettings NavMesh::GetSettingsByIndex(int index) {
  const auto& list = types().types;
  if (index < 0 || index >= static_cast<int>(list.size())) {
    NavMeshBuildSettings none;
    none.agentTypeID = -1;
    return none;
  }
  return list[static_cast<std::size_t>(index)];
}

NavMeshBuildSettings NavMesh::GetSettingsByID(int agentTypeID) {
  for (const auto& t : types().types)
    if (t.agentTypeID == agentTypeID) return t;
  NavMeshBuildSettings none;
  none.agentTypeID = -1;
  return none;
}

std::string NavMesh::GetSettingsNameFromID(int agentTypeID) {
  for (const auto& t : types().types)
    if (t.agentTypeID == agentTypeID) return t.agentTypeName;
  return "";
}

int NavMesh::GetAreaFromName(std::string_view name) {
  return name == "Walkable" ? 0 : -1;
}

bool NavMesh::Build(const NavMeshBuildSettings& agent, const std::vector<NavBox>& ground,
                    const std::vector<NavBox>& obstacles, std::string_view bakedFile) {
  int id = AddAgentType(agent);
  Registry& r = types();
  // The old mesh goes before the new one is built, so a failed build leaves this agent type with
  // no mesh. The stamp advances either way.
  r.meshes.erase(id);
  ++meshesStamp;
  auto data = NavMeshBuilder::Build(agent, ground, obstacles, bakedFile);
  if (!data) return false;
  r.meshes[id] = std::move(data);
  return true;
}

bool NavMesh::HasNavMesh(int agentTypeID) {
  return DataFor(agentTypeID) != nullptr;
}

// The registry keeps ownership. The pointer dies when this type is rebuilt, when all meshes are
// removed or on a process reset, and the stamp advances in each case.
const NavMeshData* NavMesh::DataFor(int agentTypeID) {
  Registry& r = types();
  auto it = r.meshes.find(agentTypeID);
  return it == r.meshes.end() ? nullptr : it->second.get();
}

bool NavMesh::SamplePosition(const glm::vec3& sourcePosition, NavMeshHit& hit, float maxDistance,
                             int areaMask, int agentTypeID) {
  Miss(hit);
  // Written as a negated comparison so that a NaN distance is rejected too.
  if (!Finite(sourcePosition) || !(maxDistance > 0.f)) return false;
  float reach = std::min(maxDistance, kMaxSampleDistance);
  glm::vec3 extents(reach);
  float best = INFINITY;
  for (const auto& [id, data] : types().meshes) {
    if (agentTypeID != AnyAgentType && id != agentTypeID) continue;
    dtPolyRef ref = 0;
    glm::vec3 point;
    if (!data->FindNearest(sourcePosition, extents, areaMask, ref, point)) continue;
    float d = glm::length(point - sourcePosition);
    // The search area is a box, so a point near its corner can lie beyond the radius: with
    // maxDistance 2, an offset of (1.5, 1.5, 1.5) is about 2.6 away and is dropped. On equal
    // distances the lower agent id wins.
    if (d > maxDistance || d >= best) continue;
    best = d;
    hit.position = point;
    // The normal is a fixed up vector, not the slope of the surface found.
    hit.normal = glm::vec3(0.f, 1.f, 0.f);
    hit.distance = d;
    hit.mask = data->AreaMaskOf(ref);
    hit.hit = true;
  }
  return hit.hit;
}

bool NavMesh::CalculatePath(const glm::vec3& sourcePosition, const glm::vec3& targetPosition,
                            int areaMask, NavMeshPath& path, int agentTypeID) {
  path.ClearCorners();
  if (!Finite(sourcePosition) || !Finite(targetPosition)) return false;
  const glm::vec3 extents(kSnapHorizontal, kSnapVertical, kSnapHorizontal);
  for (const auto& [id, data] : types().meshes) {
    if (agentTypeID != AnyAgentType && id != agentTypeID) continue;
    dtPolyRef startRef = 0, endRef = 0;
    glm::vec3 start, end;
    if (!data->FindNearest(sourcePosition, extents, areaMask, startRef, start)) continue;
    // The first mesh that holds the start decides the result; if the target is not near that mesh,
    // no other is tried.
    if (!data->FindNearest(targetPosition, extents, areaMask, endRef, end)) return false;
    path.status = data->FindPath(startRef, start, endRef, end, areaMask, path.corners);
    if (path.status == NavMeshPathStatus::PathInvalid) path.corners.clear();
    // Any status other than PathInvalid counts as success, so callers that need to reach the
    // target must check path.status as well.
    return path.status != NavMeshPathStatus::PathInvalid;
  }
  return false;
}

// Agent types and their ids survive; only the meshes go.
void NavMesh::RemoveAllNavMeshData() {
  types().meshes.clear();
  ++meshesStamp;
}

std::uint64_t NavMesh::MeshesStamp() {
  return meshesStamp;
}

}  // namespace engine
