/*
 * Checks the missions on the maps themselves: the layout file is loaded, the scene is built from
 * it, and objects, walkable mesh and sight lines are compared with the layout's numbers. Entering
 * a map comes first in the scene tests, because it fills the layout, the played part and the agent
 * type that the helpers use. The first test reads layouts without building a scene, and the last
 * one writes small layouts of its own to a separate data root to see how faulty mission sets are
 * reported.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "combat/MonsterController.h"
#include "combat/SourceAndDestinationCoordinates.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/BringGameComponents.h"
#include "match/LevelDesigner.h"
#include "match/MapPartsManager.h"
#include "missions/FireModePositions.h"
#include "missions/HostessController.h"
#include "missions/HostessLevelPositions.h"
#include "missions/RescueHostageThirdPersonPositions.h"
#include "missions/RescueHostageThirdPersonViewAfterRescued.h"
#include "missions/RescueHostessLevel.h"
#include "missions/RescueModeGameFinisher.h"
#include "missions/SafeGuardLevel.h"
#include "missions/SafeGuardLevelPositions.h"
#include "missions/SniperLevelBotsManager.h"
#include "missions/SniperLevelManager.h"
#include "missions/SniperLevelPositions.h"
#include "scenes/MapLayout.h"
#include "scenes/MapScene.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using M = MapLayout::Mission;

// The map part counts from 1, while the layout's parts and sets count from 0. Part 2 of the
// industrial map is therefore index 1 in the layout.
struct MapCase {
  std::string_view map;
  int mapPart;
};
// The industrial map appears twice because its sets are spread over two parts, and each part must
// be built to be checked.
const MapCase kMaps[] = {{Constants::IndustrialMap, 1},
                         {Constants::IndustrialMap, 2},
                         {Constants::DirtMap, 1},
                         {Constants::WinterMap, 1},
                         {Constants::SciFiMap, 1}};

// Labels the trace, so a failure inside a loop over the maps tells which map and part it belongs
// to.
std::string Name(const MapCase& c) {
  return std::string(c.map) + " part " + std::to_string(c.mapPart);
}

class MissionScene : public testing_support::EngineFixture {
 protected:
  // The data root is global. Restoring it here, rather than at the end of the test that changes
  // it, also covers a test that stops early at a failed assertion.
  void TearDown() override {
    engine::Application::SetDataRoot(savedRoot);
    EngineFixture::TearDown();
  }
  // The order matters. Map and part are written to the statics first, because the played part is
  // asked for with the layout alone. The layout is then loaded, the part worked out, the scene
  // built and the agent type looked up by the name in the layout.
  void Enter(const MapCase& c) {
    MapPartsManager::CurrentMap = std::string(c.map);
    MapPartsManager::_mapPart = c.mapPart;
    ASSERT_TRUE(MapLayout::Load(c.map, layout));
    played = MapScene::PlayedPart(layout);
    LoadScene("map", [this](engine::Scene&) { MapScene::Build(layout, MapScene::Look::Sunny); });
    type = engine::NavMesh::GetAgentTypeID(layout.agent.name);
  }
  // The index in the holder's list of the played part's first set of `kind`.
  std::size_t FirstOfPlayed(M kind) const {
    // Set indices run on across the parts of a map, so on the industrial map part 2 yields 1 and
    // part 1 yields 0. If no set belongs to the played part the result is the set count, one past
    // the last valid index.
    for (std::size_t i = 0; i < layout.SetCount(kind); ++i)
      if (layout.PartOfSet(kind, i) == static_cast<int>(played)) return i;
    return layout.SetCount(kind);
  }
  // A spot passes when the mesh for the map's agent type lies within 0.5 units of it, so small
  // differences in height do not matter.
  bool OnMesh(const glm::vec3& p) const {
    engine::NavMeshHit hit;
    return engine::NavMesh::SamplePosition(p, hit, 0.5f, engine::NavMesh::AllAreas, type);
  }
  // A path request can also succeed with a partial path that ends short of the goal. The status
  // check accepts only a path that arrives.
  bool Walkable(const glm::vec3& from, const glm::vec3& to) const {
    engine::NavMeshPath path;
    return engine::NavMesh::CalculatePath(from, to, engine::NavMesh::AllAreas, path, type) &&
           path.status == engine::NavMeshPathStatus::PathComplete;
  }
  void UseLayout(std::string_view map, const std::string& text) {
    fs::path root = fs::path(dataDir()) / "shipped";
    fs::create_directories(root / "maps");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the new data root is used. Writing again replaces the former layout of the same map.
    std::ofstream(root / MapLayout::FileName(map)) << text;
    engine::Application::SetDataRoot(root.string());
  }
  // Looks for the text anywhere in a log line, so callers need not know what else the line holds.
  bool Reported(const std::string& text) const {
    for (const auto& line : engine::Log::Lines())
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }

  // Taken when the fixture is constructed, before a test can switch to another root.
  std::string savedRoot = engine::Application::dataRoot();
  MapLayout layout;
  std::size_t played = 0;
  // Stays -1 until a map has been entered.
  int type = -1;
};

// Checks the layout data alone. The holders pick the set by part on the industrial map, so there
// set i must stand in part i for each kind of mission.
TEST_F(MissionScene, EveryMapHoldsEachTypeAndTheIndustrialPartsOneEach) {
  for (std::string_view map :
       {Constants::IndustrialMap, Constants::DirtMap, Constants::WinterMap, Constants::SciFiMap}) {
    SCOPED_TRACE(map);
    MapLayout l;
    ASSERT_TRUE(MapLayout::Load(map, l));
    for (M kind : {M::Sniper, M::Hostage, M::Safeguard, M::Shelter}) {
      EXPECT_GE(l.SetCount(kind), 1u);
      if (map == Constants::IndustrialMap) {
        // Set 0 stands in part 1, set 1 in part 2: what the part rule picks.
        ASSERT_EQ(l.SetCount(kind), 2u);
        EXPECT_EQ(l.PartOfSet(kind, 0), 0);
        EXPECT_EQ(l.PartOfSet(kind, 1), 1);
      }
    }
    for (const MapLayout::Part& p : l.parts) {
      EXPECT_TRUE(p.cutScene.present);
      // Three hostages and their guard make four spots. For the shelter, guards and tents are
      // paired by index, so the two lists must be equally long.
      for (const auto& s : p.hostage) EXPECT_EQ(s.spots.size(), 4u);
      for (const auto& s : p.shelter) EXPECT_EQ(s.guards.size(), s.tents.size());
    }
    EXPECT_EQ(l.SmallestShelterSet(), 4u);
  }
  // A line left in the log counts as a failure, so the four layouts have to load without a single
  // report.
  for (const auto& line : engine::Log::Lines()) ADD_FAILURE() << line.text;
}

// Looks up the mission roots through the bridge object, since a mission's objects hang under an
// inactive root, and checks that the references the missions start from are filled in.
TEST_F(MissionScene, TheMissionRootsExistInactiveWithTheirObjects) {
  for (const MapCase& c : kMaps) {
    SCOPED_TRACE(Name(c));
    Enter(c);
    GameObject* bridgeObject = GameObject::Find("GameComponentsBridge");
    ASSERT_NE(bridgeObject, nullptr);
    auto* bridge = bridgeObject->GetComponent<BringGameComponents>();
    ASSERT_NE(bridge, nullptr);
    for (GameObject* root : {bridge->SniperObject.get(), bridge->RescueHostessObject.get(),
                             bridge->SafeGuardObject.get(), bridge->ExplosionObject.get()}) {
      ASSERT_NE(root, nullptr);
      EXPECT_FALSE(root->activeSelf()) << root->name();
    }
    // Sniper: the bot template in the scene, hidden until placed, snap boxes on layer 24.
    auto* sniper = bridge->SniperObject->GetComponent<SniperLevelManager>();
    ASSERT_NE(sniper, nullptr);
    ASSERT_TRUE(sniper->Bot1);
    EXPECT_EQ(sniper->Bot1->name(), "Bot1");
    // This asks for the bot's own flag, not the effect of its inactive root. The bot must stay
    // hidden when the root is switched on.
    EXPECT_FALSE(sniper->Bot1->activeSelf());
    auto* bot = sniper->Bot1->GetComponent<SniperLevelBotsManager>();
    ASSERT_NE(bot, nullptr);
    ASSERT_TRUE(bot->HeadSnapCollider && bot->BodySnapCollider);
    // Head and body box share the snap layer and are told apart by their tags.
    EXPECT_EQ(bot->HeadSnapCollider->gameObject()->layer(), Constants::SnapLayer);
    EXPECT_EQ(bot->BodySnapCollider->gameObject()->layer(), Constants::SnapLayer);
    EXPECT_EQ(bot->HeadSnapCollider->gameObject()->tag(), Constants::OpponentsHeadForSnap);
    EXPECT_EQ(bot->BodySnapCollider->gameObject()->tag(), Constants::OpponentsBodyForSnap);
    EXPECT_TRUE(sniper->BotTemplate);
    EXPECT_FALSE(sniper->ObjectsToSetFalseForThisMode.empty());
    // Hostage: three tagged hostages, the guard, the button, the cut-scene's message.
    auto* rescue = bridge->RescueHostessObject->GetComponent<RescueHostessLevel>();
    ASSERT_NE(rescue, nullptr);
    for (GameObject* h : {rescue->Hostess1.get(), rescue->Hostess2.get(), rescue->Hostess3.get()}) {
      ASSERT_NE(h, nullptr);
      EXPECT_EQ(h->tag(), "hostage");
      EXPECT_NE(h->GetComponent<HostessController>(), nullptr);
    }
    ASSERT_TRUE(rescue->GuardEnemy);
    auto* guard = rescue->GuardEnemy->GetComponent<MonsterController>();
    ASSERT_NE(guard, nullptr);
    EXPECT_TRUE(guard->IsGuardForHostessLevel);
    ASSERT_TRUE(rescue->OpenPrisionButton);
    EXPECT_EQ(rescue->OpenPrisionButton->name(), "OpenPrisionButton");
    EXPECT_FALSE(rescue->OpenPrisionButton->activeSelf());
    EXPECT_TRUE(rescue->DistanceAndDirectionShower);
    // The search is told to include inactive objects, because the mission root above this
    // component is inactive.
    auto* view = bridge->RescueHostessObject
                     ->GetComponentInChildren<RescueHostageThirdPersonViewAfterRescued>(true);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->SuccessfulText);
    EXPECT_EQ(view->SuccessfulText->name(), "SuccessfulText");
    EXPECT_EQ(view->SuccessfulText->GetComponent<engine::Text>()->text, "MISSION SUCCESSFUL");
    // Safeguard: the sit button with its hint and pulse, the unused objects.
    auto* base = bridge->SafeGuardObject->GetComponent<SafeGuardLevel>();
    ASSERT_NE(base, nullptr);
    ASSERT_TRUE(base->SitButton);
    // The hint is a child of the button, so a button without a child would have nothing to show.
    EXPECT_GE(base->SitButton->transform()->childCount(), 1);
    EXPECT_FALSE(base->ObjectsToSetFalse.empty());
    // The cut-scene places of the part played: a camera and three hostage spots.
    RunFrames(1);
    auto* places = RescueHostageThirdPersonPositions::GetInstance();
    ASSERT_NE(places, nullptr);
    EXPECT_TRUE(places->CameraTransform);
    EXPECT_EQ(places->HostagesPositions.size(), 3u);
    // Compares with the camera of the played part. On the industrial map this tells part 2's
    // places from those of part 1.
    EXPECT_NEAR(places->CameraTransform->transform()->position().x,
                layout.parts[played].cutScene.camera.position.x, 1e-3f);
  }
}

// The lists of the four holders cover the sets of the whole map, but the set handed out must
// belong to the played part and is switched on by the request.
TEST_F(MissionScene, TheHoldersHandOutThePlayedPartsSets) {
  auto* record = GameObject::Create("Record")->AddComponent<LevelDetailsForCampaign>();
  // Entering a map loads a new scene, which would destroy the record after the first of the five
  // cases.
  engine::DontDestroyOnLoad(record->gameObject());
  LevelDesigner::CurrentLevelDetails = record;
  for (const MapCase& c : kMaps) {
    SCOPED_TRACE(Name(c));
    Enter(c);
    // The hostage set is taken from the record's index and not from the map part, so the index has
    // to be supplied. For industrial part 2 it is 1.
    record->PositionIndex = static_cast<int>(FirstOfPlayed(M::Hostage));
    auto* sniper = SniperLevelPositions::GetInstance();
    auto* safeguard = SafeGuardLevelPositions::GetInstance();
    auto* hostage = HostessLevelPositions::GetInstance();
    auto* shelter = FireModePositions::GetInstance();
    ASSERT_TRUE(sniper && safeguard && hostage && shelter);
    EXPECT_EQ(sniper->Positions.size(), layout.SetCount(M::Sniper));
    EXPECT_EQ(safeguard->Positions.size(), layout.SetCount(M::Safeguard));
    EXPECT_EQ(hostage->HostessPositions.size(), layout.SetCount(M::Hostage));
    EXPECT_EQ(shelter->PositionsList.size(), layout.SetCount(M::Shelter));
    // Sets start hidden; the checks after the request show that being picked is what makes one
    // active.
    for (auto& set : sniper->Positions) EXPECT_FALSE(set->gameObject()->activeSelf());

    auto* s = sniper->GetAPosition();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->gameObject()->activeSelf());
    // The first sniper set of the played part is the expected choice. Its z position and route
    // count are compared with the set handed out.
    const MapLayout::PatrolSet& want = layout.parts[played].sniper[0];
    EXPECT_NEAR(s->PlayersPosition->transform()->position().z, want.player.position.z, 1e-3f);
    ASSERT_EQ(s->SourceAndDestinations.size(), want.routes.size());
    auto* g = safeguard->GetAPosition();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->SourcesAndDestination.empty());
    auto* h = hostage->GetAPosition();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->HostessPosition.size(), 4u);
    ASSERT_TRUE(h->DestinationObject);
    // Asks for the state in the hierarchy, so the rescue zone's parents must be active too;
    // otherwise the finisher on it could not take part in the scene.
    EXPECT_TRUE(h->DestinationObject->activeInHierarchy());
    EXPECT_NE(h->DestinationObject->GetComponent<RescueModeGameFinisher>(), nullptr);
    auto* f = shelter->GetAPosition();
    ASSERT_NE(f, nullptr);
    ASSERT_FALSE(f->ObjectsPOsition.empty());
    EXPECT_EQ(f->GuardsPositions.size(), f->ObjectsPOsition.size());
    // Child 1 of a tent spot is its guide circle, hidden until its guard dies.
    GameObject* circle = f->ObjectsPOsition[0]->transform()->GetChild(1)->gameObject();
    EXPECT_FALSE(circle->activeSelf());
    f->ShowGlowCircleForGuide(0);
    EXPECT_TRUE(circle->activeSelf());
  }
  // The record belongs to this test's engine objects, so the static pointer must not outlive them.
  LevelDesigner::CurrentLevelDetails = nullptr;
}

// Checks the layout's places against the built mesh: spots must lie on it, and the walks a mission
// asks for must be complete paths.
TEST_F(MissionScene, SpotsLieOnTheMeshAndTheHostagesCanWalkFromPrisonToRescue) {
  for (const MapCase& c : kMaps) {
    SCOPED_TRACE(Name(c));
    Enter(c);
    // The mesh queries below depend on a valid agent type, so the test stops here if the name was
    // not found.
    ASSERT_GE(type, 0);
    const MapLayout::Part& part = layout.parts[played];
    // A loop over an empty list would pass without checking anything.
    ASSERT_FALSE(part.hostage.empty());
    for (const MapLayout::HostageSet& s : part.hostage) {
      for (const MapLayout::Pose& spot : s.spots) EXPECT_TRUE(OnMesh(spot.position));
      EXPECT_TRUE(OnMesh(s.player.position));
      EXPECT_TRUE(OnMesh(s.rescuePoint));
      // The user reaches the guard and the gate; every hostage reaches the rescue point.
      EXPECT_TRUE(Walkable(s.player.position, s.spots[HostessPositionsList::kGuardSpot].position));
      EXPECT_TRUE(Walkable(s.player.position, s.gateTrigger.center));
      // Spots 0 to 2 are the hostages; the guard's spot was tested above as a goal for the user.
      for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(Walkable(s.spots[i].position, s.rescuePoint)) << "hostage " << i;
    }
    // Sniper and safeguard sets have the same type, so one loop covers both. A route must be
    // walkable from its point to its end.
    for (const auto* sets : {&part.sniper, &part.safeguard})
      for (const MapLayout::PatrolSet& s : *sets) {
        EXPECT_TRUE(OnMesh(s.player.position));
        for (const MapLayout::Route& r : s.routes) EXPECT_TRUE(Walkable(r.point, r.end));
      }
    for (const MapLayout::ShelterSet& s : part.shelter) {
      EXPECT_TRUE(OnMesh(s.player.position));
      for (const MapLayout::Tent& t : s.tents) EXPECT_TRUE(Walkable(s.player.position, t.position));
      for (const MapLayout::Pose& g : s.guards) EXPECT_TRUE(OnMesh(g.position));
    }
  }
}

// Casts lines from the user's eye to points along each route. A hit means that solid geometry
// hides the bot there.
TEST_F(MissionScene, EverySniperRouteIsInSightOfTheSpot) {
  // Eight steps give nine points, both ends included: i = 0 is the route's point, i = 4 its middle
  // and i = 8 its end. With two heights that makes 18 lines per route.
  constexpr int kSamples = 8;
  for (const MapCase& c : kMaps) {
    SCOPED_TRACE(Name(c));
    Enter(c);
    RunFrames(1);  // the colliders join the physics world
    for (const MapLayout::PatrolSet& s : layout.parts[played].sniper) {
      // The eye is 1.6 units above the spot, the same height as the upper of the two targets on
      // the bot.
      glm::vec3 eye = s.player.position + glm::vec3(0.f, 1.6f, 0.f);
      // The check sees cover: the far side of the map, behind the rows, is out of sight.
      EXPECT_TRUE(engine::Physics::Linecast(eye, {eye.x, 1.f, -eye.z}, 1u,
                                            engine::QueryTriggerInteraction::Ignore));
      for (const MapLayout::Route& r : s.routes)
        for (int i = 0; i <= kSamples; ++i) {
          // The cast to float comes before the division; whole-number division would give 0 for
          // each i below 8 and test the start over and over. The mask 1u in the casts below is
          // layer 0, so snap boxes on layer 24 do not count as cover.
          glm::vec3 at = glm::mix(r.point, r.end, static_cast<float>(i) / kSamples);
          // The bot's chest and head, against the map's solid geometry only.
          for (float h : {1.0f, 1.6f})
            EXPECT_FALSE(engine::Physics::Linecast(eye, at + glm::vec3(0.f, h, 0.f), 1u,
                                                   engine::QueryTriggerInteraction::Ignore))
                << at.x << " " << at.z;
        }
    }
  }
}

// Each faulty case breaks one rule in an otherwise usable layout, so the report can be matched to
// one field. The map itself must still load.
TEST_F(MissionScene, ABadSetIsReportedByFileAndFieldAndLeftOut) {
  // Builds a map with one part whose ground is 20 by 20 around the origin with its top at -0.5 +
  // 0.5 = 0. Positions are on it while x and z stay within -10 and 10.
  auto layoutWith = [](const std::string& missions) {
    std::string routes;
    // Seven routes along z, with x running from 0 to 6. The comma goes in front of each entry but
    // the first, which keeps the JSON valid.
    for (int i = 0; i < 7; ++i)
      routes += std::string(i ? ", " : "") + R"({"point": [)" + std::to_string(i) +
                R"(, 0, 5], "end": [)" + std::to_string(i) + ", 0, -5]}";
    return R"({"agent": {"name": "Dirt Map Agent"}, "parts": [{"ground": [{"center": [0, -0.5, 0], "size": [20, 1, 20], "tag": "Dirt"}], "routes": [)" +
           routes + R"(], "missions": )" + missions + "}]}";
  };
  const std::string route = R"({"source": [0, 0, 2], "destination": [3, 0, 2]})";
  const std::string patrol = R"({"player": [0, 0, -8], "routes": [)" + route + "]}";
  const std::string spot = "[1, 0, 8]";
  // The remaining fields of a valid hostage set, so that the case with three spots fails on the
  // spots alone.
  const std::string hostageTail =
      R"("player": [0, 0, -8], "rescuePoint": [8, 0, -8], "rescueZone": [4, 3, 4], "label": [8, 3, -8], "marker": [1, 0, 6], "gateDoor": [1, 0, 7], "gateTrigger": {"center": [1, 1, 5], "size": [4, 2, 2]})";
  // A null report marks the valid set, for which only the count is checked. The last field is the
  // number of sets of that kind left after loading, 0 where the set is dropped. In the safeguard
  // case z = -80 lies far outside the ground, while the -8 used elsewhere is inside.
  struct Case {
    std::string missions;
    const char* report;
    M kind;
    std::size_t sets;
  } cases[] = {
      {R"({"sniper": [)" + patrol + "]}", nullptr, M::Sniper, 1},
      {R"({"sniper": [{"player": [0, 0, -8], "routes": []}]})",
       "field parts[0].missions.sniper[0].routes is empty", M::Sniper, 0},
      {R"({"safeguard": [{"player": [0, 0, -80], "routes": [)" + route + "]}]}",
       "field parts[0].missions.safeguard[0].player is off the part's ground", M::Safeguard, 0},
      {R"({"hostage": [{"spots": [)" + spot + "," + spot + "," + spot + "], " + hostageTail + "}]}",
       "field parts[0].missions.hostage[0].spots does not hold four spots", M::Hostage, 0},
      {R"({"hostage": [{"spots": [)" + spot + "," + spot + "," + spot + "," + spot +
           R"(], "player": [0, 0, -8], "rescuePoint": [8, 0, -8], "rescueZone": [4, 0, 4], "label": [8, 3, -8], "marker": [1, 0, 6], "gateDoor": [1, 0, 7], "gateTrigger": {"center": [1, 1, 5], "size": [4, 2, 2]}}]})",
       "field parts[0].missions.hostage[0].rescueZone is not positive", M::Hostage, 0},
      {R"({"shelter": [{"tents": [{"position": [0, 0, 5], "circle": [0, 0, 4], "camera": [0, 3, 0]}], "guards": [], "player": [0, 0, -8]}]})",
       "field parts[0].missions.shelter[0].guards does not hold one guard spot per tent",
       M::Shelter, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missions);
    // Without this, a report from an earlier case could satisfy the present one.
    engine::Log::Clear();
    UseLayout(Constants::DirtMap, layoutWith(c.missions));
    MapLayout l;
    // A bad mission set never stops the map: the team match still plays it.
    EXPECT_TRUE(MapLayout::Load(Constants::DirtMap, l));
    EXPECT_EQ(l.SetCount(c.kind), c.sets);
    if (c.report) {
      EXPECT_TRUE(Reported(std::string("maps/dirtmap.json: ") + c.report));
    }
  }
}

}  // namespace
