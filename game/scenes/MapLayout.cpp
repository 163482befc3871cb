/*
 * Turns a map's JSON file into a MapLayout and decides whether the result can be played. Load
 * reads the agent, then each part through ReadPart, which gathers boxes, points and routes and
 * finally the missions. A bad list entry is reported and dropped, and the minimums are tested on
 * what remains. The helpers in map_layout_read are shared with the mission readers, so both report
 * faults by the same kind of path.
 */
#include "scenes/MapLayout.h"

#include <cmath>

#include "core/Constants.h"
#include "core/EditorDataFile.h"
#include "scenes/MapLayoutRead.h"

namespace {
// Far enough for any map, small enough that a typo (an extra digit) is caught.
constexpr float kMaxCoordinate = 1000.f;
}  // namespace

namespace map_layout_read {
// The index is the zero-based place in the file's list, so the third entry ends in "[2]" even if
// earlier entries were dropped.
std::string At(const std::string& where, std::string_view key, std::size_t i) {
  return EditorDataFile::Join(where, key) + "[" + std::to_string(i) + "]";
}

// A list of three finite numbers within the map's reach.
bool ReadVec3(const EditorDataFile& f, const nlohmann::json& v, const std::string& path,
              glm::vec3& out) {
  // Components are written to the output one by one, so a failure at the third number leaves the
  // first two changed. Callers must discard the value when this returns false.
  if (!v.is_array() || v.size() != 3) {
    f.Report(path, "is not a list of three numbers; the entry is left out");
    return false;
  }
  for (int i = 0; i < 3; ++i) {
    if (!v[static_cast<std::size_t>(i)].is_number()) {
      f.Report(path, "is not a list of three numbers; the entry is left out");
      return false;
    }
    double d = v[static_cast<std::size_t>(i)].get<double>();
    // The test runs on the double, before narrowing to float. The limit is inclusive on both
    // sides: 1000 and -1000 pass, 1000.5 does not. Sizes are read through here too, so they share
    // the limit.
    if (!std::isfinite(d) || std::fabs(d) > kMaxCoordinate) {
      f.Report(path, "is outside the map; the entry is left out");
      return false;
    }
    out[i] = static_cast<float>(d);
  }
  return true;
}

// A missing key and a malformed value get different reports, but both return false, so callers
// need only one test. The value is left untouched when the key is missing.
bool ReadMember(const EditorDataFile& f, const nlohmann::json& parent, const std::string& where,
                std::string_view key, glm::vec3& out) {
  auto it = parent.find(std::string(key));
  std::string path = EditorDataFile::Join(where, key);
  if (it == parent.end()) {
    f.Report(path, "is missing; the entry is left out");
    return false;
  }
  return ReadVec3(f, *it, path, out);
}
}  // namespace map_layout_read

namespace {
using namespace map_layout_read;
// The hit effects read these two surface tags by their text; they have no shared constant.
constexpr std::string_view kDirtTag = "Dirt";
constexpr std::string_view kRoadTag = "road";

// An absent list gives an empty result, as the lists read here are optional. Dropping a bad entry
// moves the later ones up: if entry 1 is bad, the file's entry 2 becomes point 1, while the order
// is kept.
std::vector<glm::vec3> ReadPoints(const EditorDataFile& f, const nlohmann::json& part,
                                  const std::string& where, std::string_view key) {
  std::vector<glm::vec3> out;
  const nlohmann::json* list = f.Array(part, where, key, /*required=*/false);
  if (!list) return out;
  for (std::size_t i = 0; i < list->size(); ++i) {
    glm::vec3 p;
    if (ReadVec3(f, (*list)[i], At(where, key, i), p)) out.push_back(p);
  }
  return out;
}

std::vector<MapLayout::Box> ReadBoxes(const EditorDataFile& f, const nlohmann::json& part,
                                      const std::string& where, std::string_view key) {
  std::vector<MapLayout::Box> out;
  const nlohmann::json* list = f.Array(part, where, key, /*required=*/false);
  if (!list) return out;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& b = (*list)[i];
    std::string path = At(where, key, i);
    if (!b.is_object()) {
      f.Report(path, "is not an object; the entry is left out");
      continue;
    }
    MapLayout::Box box;
    if (!ReadMember(f, b, path, "center", box.center) || !ReadMember(f, b, path, "size", box.size))
      continue;
    // Each axis needs some thickness, so a size of {10, 0, 10} is dropped even for flat ground.
    if (!(box.size.x > 0.f && box.size.y > 0.f && box.size.z > 0.f)) {
      f.Report(EditorDataFile::Join(path, "size"), "is not positive; the entry is left out");
      continue;
    }
    box.tag = f.Text(b, path, "tag", "");
    if (!MapLayout::IsSurfaceTag(box.tag)) {
      f.Report(EditorDataFile::Join(path, "tag"), "is not a surface tag; the entry is left out");
      continue;
    }
    out.push_back(std::move(box));
  }
  return out;
}

// Unlike the box and point lists, this one is not marked optional. The two reads are chained, so
// when "point" is bad "end" is not looked at and the entry yields a single report.
std::vector<MapLayout::Route> ReadRoutes(const EditorDataFile& f, const nlohmann::json& part,
                                         const std::string& where) {
  std::vector<MapLayout::Route> out;
  const nlohmann::json* list = f.Array(part, where, "routes");
  if (!list) return out;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& r = (*list)[i];
    std::string path = At(where, "routes", i);
    if (!r.is_object()) {
      f.Report(path, "is not an object; the entry is left out");
      continue;
    }
    MapLayout::Route route;
    if (ReadMember(f, r, path, "point", route.point) && ReadMember(f, r, path, "end", route.end))
      out.push_back(route);
  }
  return out;
}

bool ReadPart(const EditorDataFile& f, const nlohmann::json& p, const std::string& where,
              MapLayout::Part& part) {
  if (!p.is_object()) {
    f.Report(where, "is not an object; the map cannot be built");
    return false;
  }
  part.ground = ReadBoxes(f, p, where, "ground");
  part.cover = ReadBoxes(f, p, where, "cover");
  part.drums = ReadPoints(f, p, where, "drums");
  part.routes = ReadRoutes(f, p, where);
  part.revivePoints = ReadPoints(f, p, where, "revivePoints");
  part.healthKits = ReadPoints(f, p, where, "healthKits");
  // Missions must be read after the ground boxes, because their readers test positions against
  // part.ground. With the ground still empty, every such test would fail and the sets would be
  // dropped.
  ReadMissions(f, p, where, part);
  // The two tests below record failure without returning, so a part lacking both ground and routes
  // is reported for both in one run.
  bool ok = true;
  if (part.ground.empty()) {
    f.Report(EditorDataFile::Join(where, "ground"), "has no usable box; the map cannot be built");
    ok = false;
  }
  // Only usable routes count: a list of eight with two bad entries leaves six, below the minimum
  // of seven, and the part fails.
  if (part.routes.size() < MapLayout::kMinRoutesPerPart) {
    f.Report(EditorDataFile::Join(where, "routes"),
             "has fewer than " + std::to_string(MapLayout::kMinRoutesPerPart) +
                 " usable route points; the map cannot be built");
    ok = false;
  }
  return ok;
}
}  // namespace

// For example, "dirtmap" gives "maps/dirtmap.json".
std::string MapLayout::FileName(std::string_view map) {
  return "maps/" + std::string(map) + ".json";
}

std::size_t MapLayout::PartCount(std::string_view map) {
  return map == Constants::IndustrialMap ? 2u : 1u;
}

// The comparison is exact, including case, and ReadBoxes drops a box whose tag matches none of
// these.
bool MapLayout::IsSurfaceTag(std::string_view tag) {
  return tag == Constants::Concrete || tag == Constants::WOOD || tag == Constants::METAL ||
         tag == kDirtTag || tag == kRoadTag || tag == Constants::Obstacle;
}

bool MapLayout::Load(std::string_view map, MapLayout& out) {
  // Starting from a fresh layout keeps nothing of an earlier map. When Load returns false the
  // output may be partly filled, so it must not be used.
  out = MapLayout{};
  out.map = std::string(map);
  EditorDataFile f(FileName(map));
  if (!f.loaded()) return false;
  bool ok = true;
  if (const nlohmann::json* a = f.Object(f.root(), "", "agent")) {
    out.agent.name = f.Text(*a, "agent", "name", "");
    out.agent.radius = f.Float(*a, "agent", "radius", out.agent.radius, 0.1f, 5.f);
    out.agent.height = f.Float(*a, "agent", "height", out.agent.height, 0.5f, 10.f);
    out.agent.climb = f.Float(*a, "agent", "climb", out.agent.climb, 0.f, 5.f);
  }
  // Tested outside the block above, so a missing agent object, which leaves the name empty, fails
  // in the same way as an empty name.
  if (out.agent.name.empty()) {
    f.Report("agent.name", "is empty; the map cannot be built");
    ok = false;
  }
  const nlohmann::json* parts = f.Array(f.root(), "", "parts");
  std::size_t want = PartCount(map);
  // A wrong count ends the load at once, before any part is read. The inner test keeps this report
  // for a list that exists but has the wrong length.
  if (!parts || parts->size() != want) {
    if (parts)
      f.Report("parts",
               "does not hold " + std::to_string(want) + " part(s); the map cannot be built");
    return false;
  }
  for (std::size_t i = 0; i < parts->size(); ++i) {
    Part part;
    // ReadPart stands before the &&, so it still runs after an earlier failure and later parts get
    // their reports too. A failed part is stored as well, which keeps part indices equal to those
    // in the file.
    ok = ReadPart(f, (*parts)[i], "parts[" + std::to_string(i) + "]", part) && ok;
    out.parts.push_back(std::move(part));
  }
  // Needs all parts in place, since it counts sets across them. It only reports, so a map short of
  // mission sets still loads.
  CheckMissionSets(f, out);
  return ok;
}
