#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "core/EditorDataFile.h"
#include "scenes/MapLayout.h"

// The readers a map layout file shares between its geometry and its mission sets. Each reports
// a bad value with the file and the field's path.
namespace map_layout_read {
// "<where>.<key>[i]".
std::string At(const std::string& where, std::string_view key, std::size_t i);
// A list of three finite numbers within the map's reach.
bool ReadVec3(const EditorDataFile& f, const nlohmann::json& v, const std::string& path,
              glm::vec3& out);
// The member `key` of `parent` as three numbers; a missing one is reported.
bool ReadMember(const EditorDataFile& f, const nlohmann::json& parent, const std::string& where,
                std::string_view key, glm::vec3& out);
// The part's mission sets ("missions"); a bad set is reported and left out.
void ReadMissions(const EditorDataFile& f, const nlohmann::json& part, const std::string& where,
                  MapLayout::Part& out);
// Reports a mission type the map has no set of (and, on a map of two parts, a part-dependent
// type missing from a part). The map still plays its team match. A layout without any set
// (a team-match arena) reports nothing.
void CheckMissionSets(const EditorDataFile& f, const MapLayout& layout);
}  // namespace map_layout_read
