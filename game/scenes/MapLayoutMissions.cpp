/*
 * Reads the mission layouts of each map part and answers questions about them across the whole
 * map. ReadMissions hands each list to ReadSets, which runs the fitting reader on a fresh set and
 * keeps it only if every check passes. One bad field therefore costs the whole set, whereas the
 * part's own lists lose just the bad entry. Once all parts are loaded, CheckMissionSets reports
 * gaps, and the lookups number the sets in part order.
 */
#include <cmath>
#include <string>

#include "scenes/MapLayout.h"
#include "scenes/MapLayoutRead.h"

namespace map_layout_read {
namespace {
using nlohmann::json;

// A place a mission puts something that stands or walks must lie on the part's ground.
bool Grounded(const EditorDataFile& f, const MapLayout::Part& part, const std::string& path,
              const glm::vec3& p) {
  // The height of the point plays no role, as OnGround compares x and z only. The position must
  // have been read before this is called, which is why the readers chain the read first and this
  // test after it.
  if (MapLayout::OnGround(part, p)) return true;
  f.Report(path, "is off the part's ground; the set is left out");
  return false;
}

// A pose is either three numbers (facing +z) or {"position": [...], "yaw": degrees}.
bool ReadPose(const EditorDataFile& f, const json& v, const std::string& path,
              MapLayout::Pose& out) {
  // The short form sets the yaw itself, so a pose reused by the caller cannot keep an old facing.
  if (v.is_array()) {
    out.yaw = 0.f;
    return ReadVec3(f, v, path, out.position);
  }
  if (!v.is_object()) {
    f.Report(path, "is neither a position nor a pose; the set is left out");
    return false;
  }
  if (!ReadMember(f, v, path, "position", out.position)) return false;
  out.yaw = f.Float(v, path, "yaw", 0.f, -360.f, 360.f);
  return true;
}

// Like ReadMember, but it accepts both forms of a pose. The range and ground rules differ:
// coordinates are bounded inside ReadVec3, while standing on the ground is left to the caller.
bool ReadPoseMember(const EditorDataFile& f, const json& parent, const std::string& where,
                    std::string_view key, MapLayout::Pose& out) {
  auto it = parent.find(std::string(key));
  std::string path = EditorDataFile::Join(where, key);
  if (it == parent.end()) {
    f.Report(path, "is missing; the set is left out");
    return false;
  }
  return ReadPose(f, *it, path, out);
}

// Stops at the first bad pose instead of skipping it, because positions in the list carry meaning:
// hostage spot 3 is the guard, and skipping an entry would shift the rest. The output may hold the
// earlier poses on failure, so the caller must drop it.
bool ReadPoses(const EditorDataFile& f, const json& parent, const std::string& where,
               std::string_view key, std::vector<MapLayout::Pose>& out) {
  const json* list = f.Array(parent, where, key);
  if (!list) return false;
  for (std::size_t i = 0; i < list->size(); ++i) {
    MapLayout::Pose p;
    if (!ReadPose(f, (*list)[i], At(where, key, i), p)) return false;
    out.push_back(p);
  }
  return true;
}

// Zero is refused along with negative values, so a trigger zone with no extent on one axis rejects
// its set.
bool ReadSize(const EditorDataFile& f, const json& parent, const std::string& where,
              std::string_view key, glm::vec3& out) {
  if (!ReadMember(f, parent, where, key, out)) return false;
  if (out.x > 0.f && out.y > 0.f && out.z > 0.f) return true;
  f.Report(EditorDataFile::Join(where, key), "is not positive; the set is left out");
  return false;
}

// Serves both sniper and safeguard sets. The file calls a route's ends "source" and "destination"
// here, where the part's own routes use "point" and "end", but both fill the same Route type. The
// player and both ends of each route must be on the ground.
bool ReadPatrol(const EditorDataFile& f, const MapLayout::Part& part, const json& s,
                const std::string& where, MapLayout::PatrolSet& out) {
  if (!ReadPoseMember(f, s, where, "player", out.player) ||
      !Grounded(f, part, EditorDataFile::Join(where, "player"), out.player.position))
    return false;
  const json* routes = f.Array(s, where, "routes");
  if (!routes) return false;
  for (std::size_t i = 0; i < routes->size(); ++i) {
    std::string path = At(where, "routes", i);
    const json& r = (*routes)[i];
    MapLayout::Route route;
    if (!r.is_object()) {
      f.Report(path, "is not an object; the set is left out");
      return false;
    }
    if (!ReadMember(f, r, path, "source", route.point) ||
        !ReadMember(f, r, path, "destination", route.end) ||
        !Grounded(f, part, EditorDataFile::Join(path, "source"), route.point) ||
        !Grounded(f, part, EditorDataFile::Join(path, "destination"), route.end))
      return false;
    out.routes.push_back(route);
  }
  // A set without a route would place no bot: the level could not be won.
  if (out.routes.empty()) {
    f.Report(EditorDataFile::Join(where, "routes"), "is empty; the set is left out");
    return false;
  }
  return true;
}

bool ReadHostage(const EditorDataFile& f, const MapLayout::Part& part, const json& s,
                 const std::string& where, MapLayout::HostageSet& out) {
  if (!ReadPoses(f, s, where, "spots", out.spots)) return false;
  // The exact count is checked before the loop and before any use by index, so a set that passes
  // has spots 0 to 3.
  if (out.spots.size() != MapLayout::HostageSet::kSpots) {
    f.Report(EditorDataFile::Join(where, "spots"),
             "does not hold four spots (three hostages and the guard); the set is left out");
    return false;
  }
  for (std::size_t i = 0; i < out.spots.size(); ++i)
    if (!Grounded(f, part, At(where, "spots", i), out.spots[i].position)) return false;
  // The chain stops at the first failure, so a set gets one report at a time. The player and the
  // rescue point must be grounded, while the label, marker and gate door are accepted anywhere
  // within the coordinate limit.
  if (!ReadPoseMember(f, s, where, "player", out.player) ||
      !Grounded(f, part, EditorDataFile::Join(where, "player"), out.player.position) ||
      !ReadMember(f, s, where, "rescuePoint", out.rescuePoint) ||
      !Grounded(f, part, EditorDataFile::Join(where, "rescuePoint"), out.rescuePoint) ||
      !ReadSize(f, s, where, "rescueZone", out.rescueZone) ||
      !ReadMember(f, s, where, "label", out.label) ||
      !ReadMember(f, s, where, "marker", out.marker) ||
      !ReadPoseMember(f, s, where, "gateDoor", out.gateDoor))
    return false;
  const json* trigger = f.Object(s, where, "gateTrigger");
  std::string tpath = EditorDataFile::Join(where, "gateTrigger");
  // The null test comes first and guards the dereferences that follow. Only the trigger's center
  // and size are read, so its tag keeps the default.
  return trigger && ReadMember(f, *trigger, tpath, "center", out.gateTrigger.center) &&
         ReadSize(f, *trigger, tpath, "size", out.gateTrigger.size) &&
         Grounded(f, part, EditorDataFile::Join(tpath, "center"), out.gateTrigger.center);
}

// The tents are read before the guards because the number of guards is checked against them. A
// tent must stand on the ground, but its circle and camera are not tested for that.
bool ReadShelter(const EditorDataFile& f, const MapLayout::Part& part, const json& s,
                 const std::string& where, MapLayout::ShelterSet& out) {
  const json* tents = f.Array(s, where, "tents");
  if (!tents) return false;
  for (std::size_t i = 0; i < tents->size(); ++i) {
    std::string path = At(where, "tents", i);
    const json& t = (*tents)[i];
    MapLayout::Tent tent;
    if (!t.is_object()) {
      f.Report(path, "is not an object; the set is left out");
      return false;
    }
    if (!ReadMember(f, t, path, "position", tent.position) ||
        !Grounded(f, part, EditorDataFile::Join(path, "position"), tent.position) ||
        !ReadMember(f, t, path, "circle", tent.circle) ||
        !ReadPoseMember(f, t, path, "camera", tent.camera))
      return false;
    out.tents.push_back(tent);
  }
  if (out.tents.empty()) {
    f.Report(EditorDataFile::Join(where, "tents"), "is empty; the set is left out");
    return false;
  }
  if (!ReadPoses(f, s, where, "guards", out.guards)) return false;
  // Two tents need exactly two guard spots; a spare one rejects the set just as a missing one
  // does.
  if (out.guards.size() != out.tents.size()) {
    f.Report(EditorDataFile::Join(where, "guards"),
             "does not hold one guard spot per tent; the set is left out");
    return false;
  }
  for (std::size_t i = 0; i < out.guards.size(); ++i)
    if (!Grounded(f, part, At(where, "guards", i), out.guards[i].position)) return false;
  return ReadPoseMember(f, s, where, "player", out.player) &&
         Grounded(f, part, EditorDataFile::Join(where, "player"), out.player.position);
}

// A set is built locally and moved into the list only when its reader succeeds, so half-read data
// never gets in. Dropped sets close the gap: if the file's first set is bad, its second becomes
// set 0. An absent list simply adds nothing.
template <typename Set, typename Reader>
void ReadSets(const EditorDataFile& f, const MapLayout::Part& part, const json& missions,
              const std::string& where, std::string_view key, Reader read, std::vector<Set>& out) {
  const json* list = f.Array(missions, where, key, /*required=*/false);
  if (!list) return;
  for (std::size_t i = 0; i < list->size(); ++i) {
    std::string path = At(where, key, i);
    if (!(*list)[i].is_object()) {
      f.Report(path, "is not an object; the set is left out");
      continue;
    }
    Set set;
    if (read(f, part, (*list)[i], path, set)) out.push_back(std::move(set));
  }
}

// The scene is filled in a local value and marked present only at the end. Any failure leaves the
// output as it was, with present still false on a new part, so no partial scene can be mistaken
// for a usable one.
void ReadCutScene(const EditorDataFile& f, const json& missions, const std::string& where,
                  MapLayout::CutScene& out) {
  const json* c = f.Object(missions, where, "cutScene", /*required=*/false);
  if (!c) return;
  std::string path = EditorDataFile::Join(where, "cutScene");
  MapLayout::CutScene scene;
  if (!ReadPoseMember(f, *c, path, "camera", scene.camera) ||
      !ReadPoseMember(f, *c, path, "soldier", scene.soldier) ||
      !ReadPoses(f, *c, path, "hostages", scene.hostages))
    return;
  if (scene.hostages.size() != MapLayout::CutScene::kHostages) {
    f.Report(EditorDataFile::Join(path, "hostages"),
             "does not hold three spots; the cut-scene is left out");
    return;
  }
  scene.present = true;
  out = std::move(scene);
}

// These names match the keys that ReadMissions looks up, so a report points at the right list in
// the file. A new mission kind needs a case here and in CountIn.
const char* Name(MapLayout::Mission kind) {
  switch (kind) {
    case MapLayout::Mission::Sniper:
      return "sniper";
    case MapLayout::Mission::Hostage:
      return "hostage";
    case MapLayout::Mission::Safeguard:
      return "safeguard";
    case MapLayout::Mission::Shelter:
      return "shelter";
  }
  return "";
}

// The one place that ties a mission kind to its list; the counts, the part lookup and the checks
// all go through it.
std::size_t CountIn(const MapLayout::Part& p, MapLayout::Mission kind) {
  switch (kind) {
    case MapLayout::Mission::Sniper:
      return p.sniper.size();
    case MapLayout::Mission::Hostage:
      return p.hostage.size();
    case MapLayout::Mission::Safeguard:
      return p.safeguard.size();
    case MapLayout::Mission::Shelter:
      return p.shelter.size();
  }
  return 0;
}
}  // namespace

// The part is passed twice in effect: its ground is read for the position tests while its mission
// lists are filled. The ground must therefore be complete before this call.
void ReadMissions(const EditorDataFile& f, const nlohmann::json& part, const std::string& where,
                  MapLayout::Part& out) {
  const json* missions = f.Object(part, where, "missions", /*required=*/false);
  if (!missions) return;
  std::string path = EditorDataFile::Join(where, "missions");
  ReadSets(f, out, *missions, path, "sniper", ReadPatrol, out.sniper);
  ReadSets(f, out, *missions, path, "safeguard", ReadPatrol, out.safeguard);
  ReadSets(f, out, *missions, path, "hostage", ReadHostage, out.hostage);
  ReadSets(f, out, *missions, path, "shelter", ReadShelter, out.shelter);
  ReadCutScene(f, *missions, path, out.cutScene);
  // The hostage sets are kept, since the level can be played without the scene. A scene that was
  // present but rejected leads here too, after its own report.
  if (!out.hostage.empty() && !out.cutScene.present)
    f.Report(EditorDataFile::Join(path, "cutScene"),
             "is missing; a hostage level here ends without its cut-scene");
}

void CheckMissionSets(const EditorDataFile& f, const MapLayout& layout) {
  using M = MapLayout::Mission;
  // A layout without any mission set is a team-match arena (a test's, say): nothing to report.
  std::size_t any = 0;
  // The sum over all kinds tells an arena from a map with some missions; from one set upwards,
  // each kind without a set is reported.
  for (M kind : {M::Sniper, M::Hostage, M::Safeguard, M::Shelter}) any += layout.SetCount(kind);
  if (any == 0) return;
  for (M kind : {M::Sniper, M::Hostage, M::Safeguard, M::Shelter}) {
    if (layout.SetCount(kind) == 0)
      f.Report(std::string("missions.") + Name(kind),
               "has no set on this map; its levels here are not set up");
    // On a map of two parts these types take the set of the loaded part, so each needs one.
    if (layout.parts.size() > 1 && kind != M::Hostage)
      for (std::size_t i = 0; i < layout.parts.size(); ++i)
        if (CountIn(layout.parts[i], kind) != 1)
          f.Report("parts[" + std::to_string(i) + "].missions." + Name(kind),
                   "does not hold exactly one set; the loaded part plays another part's set");
  }
}
}  // namespace map_layout_read

// Valid set indices for PartOfSet run from 0 to one less than this total.
std::size_t MapLayout::SetCount(Mission kind) const {
  std::size_t n = 0;
  for (const Part& p : parts) n += map_layout_read::CountIn(p, kind);
  return n;
}

// Walks the parts, taking each part's count off the index until it fits. With counts of 2 and 1,
// index 2 is not below 2, becomes 0, and fits the second part, so the result is 1. Index 3 is
// reduced to 0 after both parts and gives -1.
int MapLayout::PartOfSet(Mission kind, std::size_t index) const {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::size_t n = map_layout_read::CountIn(parts[i], kind);
    if (index < n) return static_cast<int>(i);
    index -= n;
  }
  return -1;
}

// Zero doubles as "nothing found yet". That works because ReadShelter refuses a set without tents,
// so a loaded set never counts zero. Sets of 3 and 2 tents give 2.
std::size_t MapLayout::SmallestShelterSet() const {
  std::size_t fewest = 0;
  for (const Part& p : parts)
    for (const ShelterSet& s : p.shelter)
      if (fewest == 0 || s.tents.size() < fewest) fewest = s.tents.size();
  return fewest;
}

// Edges count as inside: a box centered at x = 0 with size 10 covers -5 to 5 inclusive. One box is
// enough, and a part without ground boxes always gives false. Height is ignored, so a point far
// above a box still passes.
bool MapLayout::OnGround(const Part& part, const glm::vec3& p) {
  for (const Box& b : part.ground) {
    glm::vec3 half = b.size * 0.5f;
    if (std::fabs(p.x - b.center.x) <= half.x && std::fabs(p.z - b.center.z) <= half.z) return true;
  }
  return false;
}
