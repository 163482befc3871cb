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
  // A place and its facing (degrees about the vertical; 0 looks along +z).
  struct Pose {
    glm::vec3 position{0.f};
    float yaw = 0.f;
  };
  // A sniper or safeguard layout: the user's spot and the bots' routes (`point` is the bot's
  // start, `end` the far end).
  struct PatrolSet {
    Pose player;
    std::vector<Route> routes;
  };
  // A hostage layout: spots 0-2 the hostages, 3 the guard; the rescue point with its trigger
  // zone (full size) and the label above it; the marker and the door at the prison gate with the
  // trigger the user walks into.
  struct HostageSet {
    static constexpr std::size_t kSpots = 4;
    std::vector<Pose> spots;
    Pose player;
    glm::vec3 rescuePoint{0.f};
    glm::vec3 rescueZone{1.f};
    glm::vec3 label{0.f};
    glm::vec3 marker{0.f};
    Pose gateDoor;
    Box gateTrigger;
  };
  // A shelter tent: where it stands, its guide circle and the spot its camera watches from.
  struct Tent {
    glm::vec3 position{0.f};
    glm::vec3 circle{0.f};
    Pose camera;
  };
  // A shelter layout: one guard spot per tent.
  struct ShelterSet {
    std::vector<Tent> tents;
    std::vector<Pose> guards;
    Pose player;
  };
  // The places of the hostage success cut-scene (one per part; three hostage spots).
  struct CutScene {
    static constexpr std::size_t kHostages = 3;
    bool present = false;
    Pose camera, soldier;
    std::vector<Pose> hostages;
  };
  struct Part {
    std::vector<Box> ground;  // walkable
    std::vector<Box> cover;   // walls and cover: solid, never walkable
    std::vector<glm::vec3> drums;
    std::vector<Route> routes;
    std::vector<glm::vec3> revivePoints;
    std::vector<glm::vec3> healthKits;  // in pickup order
    // The mission layouts standing in this part. A holder lists the sets of every part in part
    // order, so on the industrial map part 1's set is 0 and part 2's is 1.
    std::vector<PatrolSet> sniper, safeguard;
    std::vector<HostageSet> hostage;
    std::vector<ShelterSet> shelter;
    CutScene cutScene;
  };
  enum class Mission { Sniper, Hostage, Safeguard, Shelter };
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

  // How many sets of `kind` the map holds (every part together).
  std::size_t SetCount(Mission kind) const;
  // The part (0-based) that holds set `index` of `kind`; -1 when there is no such set.
  int PartOfSet(Mission kind, std::size_t index) const;
  // The fewest tents of any shelter set; 0 without one.
  std::size_t SmallestShelterSet() const;
  // Whether a point's ground footprint lies on one of the part's ground boxes.
  static bool OnGround(const Part& part, const glm::vec3& point);
};
