/*
 * Turns a map layout into scene objects: nodes and box colliders for the geometry, then routes,
 * health kits, drums, sun, weather and mission roots. Each part gets its boxes and routes, while
 * the kits, the navigation mesh and the bridge's drums and start point come from the one part
 * PlayedPart picks. The order in Build matters: the sun and the kits exist before the bridge is
 * bound to them, and AddMissionRoots runs last because it searches the scene for the kits, the
 * team-match node and the bridge. The mesh is computed from the layout, not from the placed
 * colliders, so NavMeshInput and AddPart must describe the same shapes.
 */
#include "scenes/MapScene.h"

#include <string>

#include "combat/DirectionalLightForGunGetter.h"
#include "combat/SourceAndDestinationCoordinates.h"
#include "combat/SourcesAndDestinationManager.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/presentation/Light.h"
#include "engine/presentation/RenderSettings.h"
#include "engine/storage/Application.h"
#include "match/BringGameComponents.h"
#include "match/HealthObjectsGetter.h"
#include "match/MapObjectGettter.h"
#include "match/MapPartOneGetter.h"
#include "match/MapPartTwoGetter.h"
#include "match/MapPartsManager.h"
#include "scenes/MapScenePlacements.h"
#include "scenes/PresentationData.h"
#include "scenes/UserRigPrefab.h"
#include "scenes/WeatherPrefab.h"

namespace {
constexpr glm::vec3 kHealthKitSize{1.f, 1.f, 1.f};

engine::GameObject* Node(const std::string& name, engine::GameObject* parent,
                         const glm::vec3& at = glm::vec3(0.f)) {
  engine::GameObject* g = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
  g->transform()->SetPosition(at);
  return g;
}

// The node stands at the box's centre, so the collider needs a size but no centre offset. Sizes
// are full widths, not half extents.
void AddBox(const std::string& name, engine::GameObject* parent, const glm::vec3& center,
            const glm::vec3& size, std::string_view tag) {
  engine::GameObject* g = Node(name, parent, center);
  g->SetTag(std::string(tag));
  g->AddComponent<engine::BoxCollider>()->SetSize(size);
}

// Build looks up "Drums" and "RevivePoints" by name, so a rename has to be made in both places.
// The group nodes are made even for empty lists; finding one does not mean it has children.
void AddPart(const MapLayout::Part& part, engine::GameObject* root) {
  engine::GameObject* ground = Node("Ground", root);
  for (const MapLayout::Box& b : part.ground) AddBox("Ground", ground, b.center, b.size, b.tag);
  engine::GameObject* cover = Node("Cover", root);
  for (const MapLayout::Box& b : part.cover) AddBox("Cover", cover, b.center, b.size, b.tag);
  engine::GameObject* drums = Node("Drums", root);
  // A round drum is stood in for by a box as wide as its diameter: a radius of 0.3 would give a
  // box 0.6 by 0.6 across. NavMeshInput repeats this size, and the two must stay equal.
  for (const glm::vec3& d : part.drums)
    AddBox("Drum", drums, d,
           {2.f * MapLayout::kDrumRadius, MapLayout::kDrumHeight, 2.f * MapLayout::kDrumRadius},
           Constants::Explosive);
  engine::GameObject* revive = Node("RevivePoints", root);
  for (const glm::vec3& p : part.revivePoints) Node("RevivePoint", revive, p);
}

void AddRoutes(const MapLayout::Part& part, std::size_t index, engine::GameObject* routes) {
  engine::GameObject* under = Node("Part" + std::to_string(index + 1) + "Points", routes);
  for (std::size_t i = 0; i < part.routes.size(); ++i) {
    engine::GameObject* p = Node("RoutePoint" + std::to_string(i), under, part.routes[i].point);
    p->AddComponent<SourceAndDestinationCoordinates>();
    Node("End", p, part.routes[i].end);
  }
}
}  // namespace

// _mapPart counts from 1 and the result from 0, so 2 gives index 1 and any other value gives 0.
// The size check comes first, so a 2 left over from another map cannot point past a single part.
std::size_t MapScene::PlayedPart(const MapLayout& layout) {
  return layout.parts.size() > 1 && MapPartsManager::_mapPart == 2 ? 1u : 0u;
}

// On false the output arguments are left as they were. On true the vectors are emptied first, so a
// caller may reuse them for another part.
bool MapScene::NavMeshInput(const MapLayout& layout, std::size_t index,
                            engine::NavMeshBuildSettings& agent,
                            std::vector<engine::NavBox>& ground,
                            std::vector<engine::NavBox>& obstacles) {
  if (index >= layout.parts.size()) return false;
  const MapLayout::Part& part = layout.parts[index];
  ground.clear();
  obstacles.clear();
  for (const MapLayout::Box& b : part.ground) ground.push_back({b.center, b.size});
  for (const MapLayout::Box& b : part.cover) obstacles.push_back({b.center, b.size});
  for (const glm::vec3& d : part.drums)
    obstacles.push_back(
        {d, {2.f * MapLayout::kDrumRadius, MapLayout::kDrumHeight, 2.f * MapLayout::kDrumRadius}});
  // Starting from default settings keeps values the caller had in the struct from reaching the
  // mesh; just the four agent fields below come from the layout.
  agent = engine::NavMeshBuildSettings{};
  agent.agentTypeName = layout.agent.name;
  agent.agentRadius = layout.agent.radius;
  agent.agentHeight = layout.agent.height;
  agent.agentClimb = layout.agent.climb;
  return true;
}

// The index counts from 0 and the file name from 1: map "docks" with index 0 gives
// "navmeshes/docks_part1.navmesh". The path is relative; BuildNavMesh puts the data root in front.
std::string MapScene::BakedNavMeshFile(std::string_view map, std::size_t part) {
  return "navmeshes/" + std::string(map) + "_part" + std::to_string(part + 1) + ".navmesh";
}

// A part that does not exist returns false without a log line; a failed build is logged under the
// layout's file name.
bool MapScene::BuildNavMesh(const MapLayout& layout, std::size_t index) {
  engine::NavMeshBuildSettings agent;
  std::vector<engine::NavBox> ground, obstacles;
  if (!NavMeshInput(layout, index, agent, ground, obstacles)) return false;
  const std::string baked =
      engine::Application::dataRoot() + "/" + BakedNavMeshFile(layout.map, index);
  if (engine::NavMesh::Build(agent, ground, obstacles, baked)) return true;
  engine::Log::Error(MapLayout::FileName(layout.map) + ": no navigation mesh could be built");
  return false;
}

void MapScene::Build(engine::Scene&, std::string_view map, Look look) {
  MapLayout layout;
  if (MapLayout::Load(map, layout))
    Build(layout, look);
  else
    AddLook(look, map);
}

// Needs a layout with at least one part, since the played part is indexed directly.
void MapScene::Build(const MapLayout& layout, Look look) {
  engine::GameObject* geometry = Node("Map", nullptr);
  for (std::size_t i = 0; i < layout.parts.size(); ++i) {
    engine::GameObject* root = Node("MapPart" + std::to_string(i + 1), geometry);
    if (layout.parts.size() > 1) {
      if (i == 0) root->AddComponent<MapPartOneGetter>();
      if (i == 1) root->AddComponent<MapPartTwoGetter>();
    }
    AddPart(layout.parts[i], root);
  }
  engine::GameObject* routes = Node("Routes", nullptr);
  routes->AddComponent<SourcesAndDestinationManager>();
  for (std::size_t i = 0; i < layout.parts.size(); ++i) AddRoutes(layout.parts[i], i, routes);

  // This one index picks the kits, the mesh and the child of "Map" used below, which keeps all
  // three on the same part.
  std::size_t played = PlayedPart(layout);
  // Kits are picked up in order; only the played part's are on the map.
  engine::GameObject* kits = Node("HealthKits", nullptr);
  kits->AddComponent<HealthObjectsGetter>();
  for (const glm::vec3& k : layout.parts[played].healthKits) {
    engine::GameObject* kit = Node("HealthKit", kits, k);
    // Rays and bullets pass through a kit; only the user walking into it claims it.
    kit->SetLayer(Constants::IgnoreRaycastLayer);
    auto* trigger = kit->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize(kHealthKitSize);
    scenes::FitHealthKit(*kit);
  }
  Node("TeamMatchObjects", nullptr)->AddComponent<MapObjectGettter>();
  scenes::AddHidingSpots(layout);
  // The result is not used: a failed mesh has been logged by then, and the rest of the scene is
  // still built.
  BuildNavMesh(layout, played);
  engine::Light* sun = AddLook(look, layout.map);
  scenes::AddImageEffectsReference(layout.map);
  scenes::AddVehicleSounds();
  auto* bridge = Node("GameComponentsBridge", nullptr)->AddComponent<BringGameComponents>();
  bridge->DirectionalLight = sun;
  bridge->HealthObjects = kits;
  // The index fits because the parts were added to "Map" in layout order and nothing else was
  // parented to it.
  engine::Transform* playedPart = geometry->transform()->GetChild(static_cast<int>(played));
  if (engine::Transform* drums = playedPart->Find("Drums")) {
    bridge->DrumsToExplode = drums->gameObject();
    scenes::FitDrums(*drums->gameObject());
  }
  // The rig's origin is its body's centre, half its height above the first revive point.
  if (engine::Transform* revive = playedPart->Find("RevivePoints");
      revive && revive->childCount() > 0) {
    // With a capsule height of 1.8, a revive point at height 0 would give a start at 0.9. Without
    // revive points UserStart is left unset.
    const glm::vec3 at =
        revive->GetChild(0)->position() + glm::vec3(0.f, UserRigPrefab::kCapsuleHeight / 2.f, 0.f);
    bridge->UserStart = Node("UserStart", nullptr, at)->transform();
  }
  AddMissionRoots(layout);
}

// Takes the map's name rather than a layout, because it also runs when the layout failed to load.
// The render settings are shared by all scenes, so each look writes every one of them; otherwise a
// sunny map could inherit the fog of a rainy one.
engine::Light* MapScene::AddLook(Look look, std::string_view map) {
  engine::GameObject* sunObject = Node("Sun", nullptr);
  auto* sun = sunObject->AddComponent<engine::Light>();
  sun->type = engine::LightType::Directional;
  // The gun in hand takes this light's colour and intensity and replaces it.
  sunObject->AddComponent<DirectionalLightForGunGetter>();
  sun->shadows = look == Look::Sunny ? engine::LightShadows::Soft : engine::LightShadows::None;
  sun->intensity = look == Look::Night ? 0.15f : look == Look::RainOrSnow ? 0.6f : 1.f;
  engine::RenderSettings::sun = sun;
  engine::RenderSettings::fog = look == Look::RainOrSnow;
  engine::RenderSettings::fogDensity = look == Look::RainOrSnow ? 0.02f : 0.f;
  engine::RenderSettings::ambientLight =
      look == Look::Night ? engine::Color(0.1f, 0.1f, 0.2f) : engine::Color(0.8f, 0.8f, 0.8f);
  // Which weather falls here (rain or snow) is the weather's own choice at match start; its
  // effects are placed under this object.
  if (look == Look::RainOrSnow)
    engine::Instantiate(WeatherPrefab::Doors(map), Node("WeatherEffects", nullptr)->transform())
        ->SetName("Doors");
  // The match start applies the chosen weather (or the sunny sky) through it.
  engine::Instantiate(WeatherPrefab::Make(PresentationData::Load()))->SetName("Weather");
  return sun;
}
