/*
 * Builds map scenes from the shipped layouts, and from small layouts written on the spot, and
 * checks that layout data, navigation mesh, colliders and scene objects agree, ending with bot
 * matches on each map. Enter selects a map and part through static fields, loads the layout and
 * builds the scene, after which a test compares the scene with the layout part it kept. UseLayout
 * points the data root at a private folder, and TearDown puts it back. Tests that build several
 * maps in turn run TearDown and SetUp between them, so one map's objects do not reach the next.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/NavmeshAgentIdAssigner.h"
#include "combat/SourceAndDestinationCoordinates.h"
#include "combat/SourcesAndDestinationManager.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/presentation/Light.h"
#include "engine/presentation/RenderSettings.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/HealthObjectsGetter.h"
#include "match/MapObjectGettter.h"
#include "match/MapPartOneGetter.h"
#include "match/MapPartTwoGetter.h"
#include "match/MapPartsManager.h"
#include "match/RainAndSnowDoorsCloser.h"
#include "scenes/BuildList.h"
#include "scenes/MapLayout.h"
#include "scenes/MapScene.h"
#include "support/BotArena.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::BotArenaBuilder;
using testing_support::EngineFixture;

// Each map and the part of it played (the industrial map has two).
struct MapCase {
  std::string_view map;
  // Numbered across all maps, not within one: the industrial map has 1 and 2, the dirt map 3, and
  // so on. It is therefore no index into layout.parts; PlayedPart supplies that.
  int mapPart;
};
const MapCase kMaps[] = {{Constants::IndustrialMap, 1},
                         {Constants::IndustrialMap, 2},
                         {Constants::DirtMap, 3},
                         {Constants::WinterMap, 4},
                         {Constants::SciFiMap, 5}};

class MapSceneTest : public EngineFixture {
 protected:
  // The data root is static and would outlive the test, so a folder set by UseLayout has to be
  // undone here for the tests that follow.
  void TearDown() override {
    engine::Application::SetDataRoot(savedRoot);
    EngineFixture::TearDown();
  }
  // The static fields come first because PlayedPart receives only the layout, not the part number.
  // The part pointer is taken after the load, since it points into layout.parts and loading again
  // may replace that storage. A failed load leaves this helper early, with no scene built.
  void Enter(const MapCase& c) {
    MapPartsManager::CurrentMap = std::string(c.map);
    MapPartsManager::_mapPart = c.mapPart;
    ASSERT_TRUE(MapLayout::Load(c.map, layout));
    part = &layout.parts[MapScene::PlayedPart(layout)];
    LoadScene("map", [this](engine::Scene&) { MapScene::Build(layout, MapScene::Look::Sunny); });
  }
  int AgentType() const { return engine::NavMesh::GetAgentTypeID(layout.agent.name); }
  // Points the data root at a folder of this test holding one map layout.
  void UseLayout(std::string_view map, const std::string& text) {
    fs::path root = fs::path(dataDir()) / "shipped";
    fs::create_directories(root / "maps");
    // Opening the stream truncates the file, so a second call for the same map replaces the
    // earlier layout. The temporary stream closes at the end of the statement, which gets the text
    // to disk before anything loads it.
    std::ofstream(root / MapLayout::FileName(map)) << text;
    engine::Application::SetDataRoot(root.string());
  }
  // Matches a piece of text inside any line still in the log, so older lines count too unless the
  // log was cleared first.
  bool Reported(const std::string& text) const {
    for (const auto& line : engine::Log::Lines())
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }

  std::string savedRoot = engine::Application::dataRoot();
  MapLayout layout;
  // Null until Enter has run, and valid only while layout keeps the parts it was taken from.
  const MapLayout::Part* part = nullptr;
};

TEST_F(MapSceneTest, EveryShippedLayoutLoadsWithoutAReportAndNamesItsMapsAgentType) {
  NavmeshAgentIdAssigner names;
  for (std::string_view map :
       {Constants::IndustrialMap, Constants::DirtMap, Constants::WinterMap, Constants::SciFiMap}) {
    MapLayout l;
    ASSERT_TRUE(MapLayout::Load(map, l)) << map;
    EXPECT_EQ(l.parts.size(), map == Constants::IndustrialMap ? 2u : 1u);
    for (const MapLayout::Part& p : l.parts) {
      EXPECT_GE(p.routes.size(), MapLayout::kMinRoutesPerPart) << map;
      EXPECT_FALSE(p.healthKits.empty()) << map;
      EXPECT_FALSE(p.drums.empty()) << map;
      EXPECT_FALSE(p.revivePoints.empty()) << map;
    }
    // The soldiers look their agent type up by these exact names.
    const std::string& expected = map == Constants::IndustrialMap ? names._industrialAgent
                                  : map == Constants::DirtMap     ? names._dirtMapAgent
                                  : map == Constants::WinterMap   ? names._winterMapAgent
                                                                  : names._scifiAgent;
    EXPECT_EQ(l.agent.name, expected);
  }
  // Any line in the log is a failure, so a layout that loads but draws a complaint does not pass.
  for (const auto& line : engine::Log::Lines()) ADD_FAILURE() << line.text;
}

TEST_F(MapSceneTest, EveryRoutePointAndItsEndLieOnTheMeshAndAreJoinedByAPath) {
  for (const MapCase& c : kMaps) {
    SCOPED_TRACE(std::string(c.map) + " part " + std::to_string(c.mapPart));
    Enter(c);
    int type = AgentType();
    ASSERT_GE(type, 0);
    ASSERT_TRUE(engine::NavMesh::HasNavMesh(type));
    // Despite its name, SADMap1 holds the routes of whichever map and part was entered, one for
    // each route in the layout.
    auto* routes = SourcesAndDestinationManager::GetInstance();
    ASSERT_NE(routes, nullptr);
    ASSERT_EQ(routes->SADMap1.size(), part->routes.size());
    for (auto& point : routes->SADMap1) {
      glm::vec3 from = point->GetSource(Constants::OpponentsTeam);
      glm::vec3 to = point->GetDestination(Constants::OpponentsTeam);
      for (const glm::vec3& p : {from, to}) {
        engine::NavMeshHit hit;
        // A point may lie up to 0.5 from the mesh: one 0.3 away passes, one 0.8 away does not.
        EXPECT_TRUE(engine::NavMesh::SamplePosition(p, hit, 0.5f, engine::NavMesh::AllAreas, type))
            << p.x << " " << p.z;
        if (p.z == 10.f) {
          std::cerr << "HIT " << hit.position.x << " " << hit.position.y << " " << hit.position.z
                    << "\n";
        }
      }
      engine::NavMeshPath path;
      ASSERT_TRUE(engine::NavMesh::CalculatePath(from, to, engine::NavMesh::AllAreas, path, type));
      // Checked in addition to the call's own result, so a path that stops short of the route's
      // end fails as well.
      EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete) << from.x << " " << from.z;
    }
    // Restarts the engine so that the next Enter finds its own map's singletons and mesh, not the
    // ones just tested.
    TearDown();
    SetUp();
  }
}

TEST_F(MapSceneTest, CoverBlocksTheLinesBetweenTheTwoSidesSpawnAreas) {
  for (const MapCase& c : kMaps) {
    SCOPED_TRACE(std::string(c.map) + " part " + std::to_string(c.mapPart));
    Enter(c);
    // From every opponents' start to every start of the user's side, at a soldier's gun height:
    // the sides only see each other once they have walked toward the middle.
    glm::vec3 gun(0.f, 1.4f, 0.f);
    // Each start is paired with each opposite start, so 8 routes make 64 lines. The limit below
    // uses integer division: 64 * 9 / 10 is 57, which leaves room for 7 open lines.
    int lines = 0, blocked = 0;
    glm::vec3 opponents(0.f), players(0.f);
    for (const MapLayout::Route& from : part->routes) {
      opponents += from.point;
      players += from.end;
      for (const MapLayout::Route& to : part->routes) {
        ++lines;
        engine::RaycastHit hit;
        if (engine::Physics::Linecast(from.point + gun, to.end + gun, hit)) {
          ++blocked;
          // What stops the line has to be map geometry with a surface tag. Something tagged as an
          // obstacle stops it too, but fails here.
          EXPECT_TRUE(MapLayout::IsSurfaceTag(hit.tag()) && hit.tag() != Constants::Obstacle)
              << hit.tag();
        }
      }
    }
    EXPECT_GE(blocked, lines * 9 / 10);
    // Apart by more than a few seconds' walk, and not so far that the sides need long to meet:
    // at the agents' 3.5 u/s, under 10 s to the middle.
    float half = glm::length(opponents - players) / static_cast<float>(part->routes.size()) / 2.f;
    // The two sums divided by the route count are the average starts of the sides, and half their
    // distance is each side's walk. Averages 50 apart give 25, about 7.1 s at 3.5 u/s, which
    // passes; the second bound puts the limit just under 35.
    EXPECT_GT(half, 10.f);
    EXPECT_LT(half / 3.5f, 10.f);
    TearDown();
    SetUp();
  }
}

TEST_F(MapSceneTest, TheSceneHoldsTheMarkersKitsAndTaggedGeometry) {
  Enter({Constants::IndustrialMap, 2});
  ASSERT_NE(MapPartOneGetter::GetInstance(), nullptr);
  ASSERT_NE(MapPartTwoGetter::GetInstance(), nullptr);
  ASSERT_NE(MapObjectGettter::GetInstance(), nullptr);
  auto* kits = HealthObjectsGetter::GetInstance();
  ASSERT_NE(kits, nullptr);
  // The kits of the part played, in order.
  ASSERT_EQ(kits->transform()->childCount(), static_cast<int>(part->healthKits.size()));
  for (int i = 0; i < kits->transform()->childCount(); ++i)
    EXPECT_EQ(kits->transform()->GetChild(i)->position(),
              part->healthKits[static_cast<std::size_t>(i)]);
  // The second part's route points are the ones the match draws from.
  auto* routes = SourcesAndDestinationManager::GetInstance();
  ASSERT_FALSE(routes->SADMap1.empty());
  EXPECT_EQ(routes->SADMap1[0]->transform()->position(), part->routes[0].point);
  // A drum is a target that explodes; the ground carries its surface.
  engine::RaycastHit hit;
  // The ray starts 5 above the drum's position and goes straight down, so the drum must be the
  // first thing under it.
  glm::vec3 drum = part->drums[0];
  ASSERT_TRUE(engine::Physics::Raycast(drum + glm::vec3(0.f, 5.f, 0.f), {0.f, -1.f, 0.f}, hit));
  EXPECT_EQ(hit.tag(), Constants::Explosive);
  ASSERT_TRUE(engine::Physics::Raycast(part->revivePoints[0] + glm::vec3(0.f, 5.f, 0.f),
                                       {0.f, -1.f, 0.f}, hit));
  // Holds only while the first revive point has open sky for 5 units and stands on ground with the
  // same tag as the first ground box.
  EXPECT_EQ(hit.tag(), part->ground[0].tag);
  // Showing only the part played hides the other one.
  MapPartsManager manager;
  // This manager is created on the spot and told nothing; the part to keep comes from the static
  // fields Enter set, here part 2.
  manager.SetMapPartsFalse();
  EXPECT_FALSE(MapPartOneGetter::GetInstance()->gameObject()->activeSelf());
  EXPECT_TRUE(MapPartTwoGetter::GetInstance()->gameObject()->activeSelf());
}

TEST_F(MapSceneTest, ABadLayoutIsReportedByFileAndField) {
  // A playable layout to break one field at a time.
  auto layoutWith = [](const std::string& agent, const std::string& extra,
                       const std::string& firstRoute) {
    // The caller's route plus six generated ones make seven; i = 1 adds a route from [1, 0, 5] to
    // [1, 0, -5]. When the caller's route is broken only six good ones remain, and the cases
    // expect that layout to be unplayable.
    std::string routes = firstRoute;
    for (int i = 1; i < 7; ++i)
      routes += R"(, {"point": [)" + std::to_string(i) + R"(, 0, 5], "end": [)" +
                std::to_string(i) + ", 0, -5]}";
    // The extra text lands right after the ground list, so it has to bring its own leading comma
    // or be empty.
    return R"({"agent": )" + agent +
           R"(, "parts": [{"ground": [{"center": [0, -0.5, 0], "size": [20, 1, 20], "tag": "Dirt"}])" +
           extra + R"(, "routes": [)" + routes + "]}]}";
  };
  const std::string agent =
      R"({"name": "Dirt Map Agent", "radius": 0.5, "height": 2, "climb": 0.4})";
  const std::string route = R"({"point": [0, 0, 5], "end": [0, 0, -5]})";
  // A null report means the log must stay empty. playable is the expected result of Load: a bad
  // cover box, drum or agent radius is reported and the map still loads, while a bad route, an
  // empty agent name or a wrong part count rejects it.
  struct Case {
    std::string text;
    const char* report;
    bool playable;
  } cases[] = {
      {layoutWith(agent, "", route), nullptr, true},
      {layoutWith(agent, R"(, "cover": [{"center": [0, 1, 0], "size": [1, 2, 1], "tag": "Glass"}])",
                  route),
       "maps/dirtmap.json: field parts[0].cover[0].tag is not a surface tag", true},
      {layoutWith(agent, R"(, "cover": [{"center": [0, 1, 0], "size": [1, -2, 1], "tag": "Wood"}])",
                  route),
       "maps/dirtmap.json: field parts[0].cover[0].size is not positive", true},
      {layoutWith(agent, R"(, "drums": [[1, 2]])", route),
       "maps/dirtmap.json: field parts[0].drums[0] is not a list of three numbers", true},
      {layoutWith(agent, "", R"({"point": [0, 0, 5], "end": [0, "x", -5]})"),
       "maps/dirtmap.json: field parts[0].routes[0].end is not a list of three numbers", false},
      {layoutWith(agent, "", R"({"point": [0, 0, 1e9], "end": [0, 0, -5]})"),
       "maps/dirtmap.json: field parts[0].routes[0].point is outside the map", false},
      {layoutWith(R"({"name": "", "radius": 0.5, "height": 2, "climb": 0.4})", "", route),
       "maps/dirtmap.json: field agent.name is empty", false},
      {layoutWith(R"({"name": "A", "radius": 0, "height": 2, "climb": 0.4})", "", route),
       "maps/dirtmap.json: field agent.radius is out of range", true},
      {R"({"agent": {"name": "A"}, "parts": [{}, {}]})",
       "maps/dirtmap.json: field parts does not hold 1 part(s)", false},
      {"{not json", "maps/dirtmap.json: not valid JSON", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Without this, a report left by an earlier case could satisfy the search for this one.
    engine::Log::Clear();
    UseLayout(Constants::DirtMap, c.text);
    MapLayout l;
    EXPECT_EQ(MapLayout::Load(Constants::DirtMap, l), c.playable);
    if (c.report)
      EXPECT_TRUE(Reported(c.report));
    else
      for (const auto& line : engine::Log::Lines()) ADD_FAILURE() << line.text;
  }
  // A layout that cannot be played builds a scene without a map rather than failing.
  UseLayout(Constants::DirtMap, "{not json");
  MapPartsManager::CurrentMap = std::string(Constants::DirtMap);
  LoadScene("broken", [](engine::Scene& s) {
    MapScene::Build(s, Constants::DirtMap, MapScene::Look::Sunny);
  });
  // The scene itself has loaded, and the absent route manager is the sign that no map was put into
  // it.
  EXPECT_EQ(SourcesAndDestinationManager::GetInstance(), nullptr);
}

TEST_F(MapSceneTest, TheBuildListHoldsEverySceneAtItsIndexAndTheLooksDifferOnlyInWhatTheyAdd) {
  BuildList::Register();
  ASSERT_EQ(engine::SceneManager::sceneCountInBuildSettings(), BuildList::kSceneCount);
  EXPECT_EQ(engine::SceneManager::BuildIndexOf(Constants::MainMenuScene), 1);
  const std::string_view order[] = {
      Constants::GameStarterScene,      Constants::GameComponentsScene,
      Constants::SkinUnlockScene,       Constants::IndustrialMapSunnyScene,
      Constants::IndustrialMapScene,    Constants::IndustrialMapSceneNightMode,
      Constants::DirtMapSceneSunnyMode, Constants::DirtMapScene,
      Constants::DirtMapSceneNightMode, Constants::WinterMapSceneSunnyMode,
      Constants::WinterMapScene,        Constants::WinterMapSceneNightMode,
      Constants::SciFiMapScene};
  // The array starts at build index 2, right after the main menu: order[0], the game starter, has
  // to be scene 2 and order[12], the sci-fi map, scene 14.
  for (int i = 0; i < 13; ++i) EXPECT_EQ(engine::SceneManager::SceneNameAt(i + 2), order[i]);

  // These scenes are loaded by name and not through Enter, so the map and part have to be chosen
  // here.
  MapPartsManager::CurrentMap = std::string(Constants::DirtMap);
  MapPartsManager::_mapPart = 3;
  struct Look {
    std::string_view scene;
    bool fog, weather;
    float sun;
  } looks[] = {{Constants::DirtMapSceneSunnyMode, false, false, 1.f},
               {Constants::DirtMapScene, true, true, 0.6f},
               {Constants::DirtMapSceneNightMode, false, false, 0.15f}};
  for (const Look& l : looks) {
    SCOPED_TRACE(std::string(l.scene));
    engine::SceneManager::LoadScene(l.scene);
    RunFrames(1);
    ASSERT_NE(engine::SceneManager::GetSceneByName(l.scene), nullptr);
    EXPECT_EQ(engine::RenderSettings::fog, l.fog);
    EXPECT_EQ(engine::GameObject::Find("WeatherEffects") != nullptr, l.weather);
    EXPECT_EQ(engine::FindObjectOfType<RainAndSnowDoorsCloser>() != nullptr, l.weather);
    ASSERT_TRUE(engine::RenderSettings::sun);
    EXPECT_FLOAT_EQ(engine::RenderSettings::sun->intensity, l.sun);
    // The same map in every look.
    ASSERT_NE(SourcesAndDestinationManager::GetInstance(), nullptr);
    EXPECT_EQ(SourcesAndDestinationManager::GetInstance()->SADMap1.size(), 8u);
    EXPECT_NE(engine::GameObject::Find("GameComponentsBridge"), nullptr);
  }
}

// Four against four on every map: the sides walk their routes, meet in the middle within
// seconds, and both kill within half a minute.
TEST_F(MapSceneTest, BotsOnEveryMapMeetAndKillWithinThirtySeconds) {
  for (const MapCase& c : kMaps) {
    SCOPED_TRACE(std::string(c.map) + " part " + std::to_string(c.mapPart));
    GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
    // Seeding inside the loop gives each map the same random start, whatever the maps before it
    // used up.
    engine::Random::InitState(7);
    MapPartsManager::CurrentMap = std::string(c.map);
    MapPartsManager::_mapPart = c.mapPart;
    LoadScene("map", [map = c.map](engine::Scene& s) {
      MapScene::Build(s, map, MapScene::Look::Sunny);
      BotArenaBuilder::BuildMatchSet({0.f, 0.f, -30.f});
    });
    GameManager* game = GameManager::GetInstance();
    game->Set4vs4Difficulties();
    std::vector<MonsterController*> all;
    // Mates and foes are added in turn, so even indices are mates and odd ones foes. The kill
    // count below depends on that order.
    for (int i = 0; i < 4; ++i) {
      all.push_back(
          BotArenaBuilder::AddBot("Mate" + std::to_string(i), std::string(Constants::PlayersTeam)));
      all.push_back(BotArenaBuilder::AddBot("Foe" + std::to_string(i),
                                            std::string(Constants::OpponentsTeam)));
    }
    // Play is switched on only after all eight bots exist, so no side gets a head start.
    game->GamePlayStarted = true;
    game->EnemyAIStartToShoot = true;
    RunFrames(2);
    MapLayout l;
    ASSERT_TRUE(MapLayout::Load(c.map, l));
    int type = engine::NavMesh::GetAgentTypeID(l.agent.name);
    for (auto* s : all) EXPECT_EQ(s->ThisAgent->agentTypeID(), type) << s->PlayersName;
    float start = engine::Time::time;
    bool met = RunUntil(
        [&] {
          for (auto* s : all)
            if (s->_IsFighting) return true;
          return false;
        },
        15.f);
    EXPECT_TRUE(met);
    // Runs what is left of the 30 seconds: sides that met after 9 s fight for 21 more, and if they
    // never met the 15 s wait leaves 15.
    RunSeconds(30.f - (engine::Time::time - start));
    int mateKills = 0, foeKills = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
      (i % 2 == 0 ? mateKills : foeKills) += all[i]->TotalKills;
    EXPECT_GT(mateKills, 0);
    EXPECT_GT(foeKills, 0);
    TearDown();
    SetUp();
  }
}

}  // namespace
