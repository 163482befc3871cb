#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

// One map's layout ("maps/<map>.json" in the data root), shared by that map's sunny, weather
// and night scenes. A map has one part, or two for the industrial map; each part holds its own
// geometry and points. Boxes are axis-aligned: `center` and full `size`.
struct MapLayout {
  struct Box {
    glm::vec3 center{0.f};
    glm::vec3 size{1.f};
    std::string tag;  // the surface: "Concrete", "Wood", "Metal", "Dirt", "road", "obstacle"
  };
  // A route point and the position of its first child: the opponents start at `point`, the
  // user's side at `end`.
  struct Route {
    glm::vec3 point{0.f};
    glm::vec3 end{0.f};
  };
  struct Part {
    std::vector<Box> ground;  // walkable
    std::vector<Box> cover;   // walls and cover: solid, never walkable
    std::vector<glm::vec3> drums;
    std::vector<Route> routes;
    std::vector<glm::vec3> revivePoints;
    std::vector<glm::vec3> healthKits;  // in pickup order
    std::vector<std::vector<glm::vec3>> missionPositions;
  };
  struct Agent {
    std::string name;
    float radius = 0.5f;
    float height = 2.f;
    float climb = 0.4f;
  };

  // The spawn draws one of the first seven route points of the part played.
  static constexpr std::size_t kMinRoutesPerPart = 7;
  static constexpr float kDrumRadius = 0.35f;
  static constexpr float kDrumHeight = 1.f;

  std::string map;  // the map name the match reads ("dirtmap", ...)
  Agent agent;
  std::vector<Part> parts;

  // "maps/<map>.json".
  static std::string FileName(std::string_view map);
  // Reads and checks the layout of `map`. Every bad field is reported with the file and the
  // field's path; a bad entry of a list is left out. False when what is left cannot be played
  // (no agent name, a part without ground or with fewer than kMinRoutesPerPart route points,
  // or a part count other than the map's).
  static bool Load(std::string_view map, MapLayout& out);
  // How many parts the map has: 2 for the industrial map, else 1.
  static std::size_t PartCount(std::string_view map);
  // The surface tags a box may carry.
  static bool IsSurfaceTag(std::string_view tag);
};
