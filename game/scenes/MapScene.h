#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/navigation/NavBox.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "scenes/MapLayout.h"

namespace engine {
class GameObject;
class Light;
class Scene;
}  // namespace engine

// A map scene: the map's layout (data/maps/<map>.json) placed as objects, plus what its weather
// or time of day adds. Root objects:
//   "Map"              the geometry; child i is map part i+1 ("MapPart1", "MapPart2" on the
//                      industrial map, with the part markers), each with children "Ground",
//                      "Cover", "Drums", "RevivePoints"
//   "Routes"           SourcesAndDestinationManager; child i holds part i+1's route points,
//                      each with its first child "End"
//   "HealthKits"       HealthObjectsGetter; its children are the kits of the part played
//   "TeamMatchObjects" MapObjectGettter: shown only while a team match is played
//   "GameComponentsBridge"  BringGameComponents, bound to this map's sun, kits, drums and the
//                      user's first standing point "UserStart" (over the first revive point)
//   "ImageEffectsReference" (the map's look, copied by the gameplay camera),
//   "HelicopterAndCarSounds" (the vehicle ambience the match end silences),
//   "Sun" (which the gun's own light replaces), "Weather" (the rain and snow roots, their
//                      managers and the snow look), and "WeatherEffects" > "Doors" in the
//                      rain-or-snow scenes
//   the mission holders "SniperLevelPositions", "SafeGuardLevelPositions",
//   "HostessLevelPositions", "FireModePositions" (their sets as inactive children, every part's
//   in part order) and the cut-scene places ("ThirdPersonsPositions", one per part);
//   the inactive mission roots "SniperModeObjects", "RescueHostessModeObjects",
//   "SafeGuardModeObjects", "FireModeObjects", handed to the bridge for the level set-up
// The navigation mesh of the map's agent type is built from the played part's ground, cover
// and drums when the scene is built, so what blocks a bullet blocks a path.
class MapScene {
 public:
  enum class Look { Sunny, RainOrSnow, Night };

  // Reads the layout and builds the scene; a layout that cannot be played is reported and
  // leaves the scene empty but for its look.
  static void Build(engine::Scene& scene, std::string_view map, Look look);
  // Builds from a layout already read.
  static void Build(const MapLayout& layout, Look look);
  // The part of `layout` the match plays: the industrial map's second part when
  // MapPartsManager._mapPart is 2, else the first.
  static std::size_t PlayedPart(const MapLayout& layout);
  // Builds the navigation mesh of the layout's agent type from one part's boxes: loads the mesh
  // baked ahead of time (BakedNavMeshFile) when it was baked from these boxes, else bakes it.
  static bool BuildNavMesh(const MapLayout& layout, std::size_t part);
  // What one part's mesh is baked from: the layout's agent, the part's ground, and its cover
  // and drums as obstacles. False when the layout has no such part.
  static bool NavMeshInput(const MapLayout& layout, std::size_t part,
                           engine::NavMeshBuildSettings& agent, std::vector<engine::NavBox>& ground,
                           std::vector<engine::NavBox>& obstacles);
  // Where the mesh of one part is shipped, under the data root:
  // "navmeshes/<map>_part<N>.navmesh" (N from 1).
  static std::string BakedNavMeshFile(std::string_view map, std::size_t part);
  // The sniper mission's target bot ("Bot1"), which the mission copies three times.
  static engine::Prefab SniperBotTemplate();
  // The mission holders and roots, bound to the bridge's BringGameComponents (made if missing);
  // the last step of Build, after the bridge.
  static void AddMissionRoots(const MapLayout& layout);

 private:
  // Returns the sun.
  static engine::Light* AddLook(Look look, std::string_view map);
};
