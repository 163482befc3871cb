/*
 * Starts sniper, hostage and safeguard levels on each map in the table and checks that the mission
 * objects end up where the map's layout says. Start sets the game mode, map and part, loads the
 * layout, then builds a scene around a level record, a match and a user. Each test lets the
 * mission run briefly, fetches its singleton and compares positions with the matching set in
 * layout.parts[played]. TearDown turns any line left in the engine log into a failure.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/presentation/Animation.h"
#include "engine/presentation/AudioLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "match/MapPartsManager.h"
#include "missions/HostessController.h"
#include "missions/RescueHostessLevel.h"
#include "missions/SafeGuardLevel.h"
#include "missions/SniperLevelBotsManager.h"
#include "missions/SniperLevelManager.h"
#include "scenes/MapLayout.h"
#include "scenes/MapScene.h"
#include "scenes/PlayerRigData.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using L = LevelDetailsForCampaign;

struct MapCase {
  std::string_view map;
  int mapPart;
};
// The industrial map is listed twice because it is tried with two parts; each test loops over
// these rows and starts a new scene for each one.
const MapCase kMaps[] = {{Constants::IndustrialMap, 1},
                         {Constants::IndustrialMap, 2},
                         {Constants::DirtMap, 1},
                         {Constants::WinterMap, 1},
                         {Constants::SciFiMap, 1}};

// A campaign level of one mission type started the way the game does: the map scene's start
// hands its roots to the level set-up, which shows the level's.
class MissionStartOnMap : public testing_support::EngineFixture {
 protected:
  // The mode, map and part are written before the layout is read and the scene built. A fatal
  // assertion in this helper ends the helper, not the test that called it, so the tests assert
  // again on the singleton they fetch.
  void Start(const MapCase& c, L::LevelMode mode, int enemies) {
    GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
    MapPartsManager::CurrentMap = std::string(c.map);
    MapPartsManager::_mapPart = c.mapPart;
    ASSERT_TRUE(MapLayout::Load(c.map, layout));
    played = MapScene::PlayedPart(layout);
    LoadScene("map", [&](engine::Scene&) {
      // The level set-up lives on the persistent root; only its level switch is needed here.
      GameObject* root = GameObject::Create("LevelDesigner");
      // Switched off before the component is added, so the set-up sits on an inactive object from
      // the start, and Instance is assigned by hand.
      root->SetActive(false);
      LevelDesigner::Instance = root->AddComponent<LevelDesigner>();
      auto* record = GameObject::Create("Record")->AddComponent<LevelDetailsForCampaign>();
      record->ModeForThisLevel = mode;
      record->NumberOfEnemies = enemies;
      record->OpponentsSpeed = 50;
      // Hostage levels number their positions by map part: part 2 of the industrial map gives
      // index 1, part 1 gives 0. The other modes use 0.
      record->PositionIndex = mode == L::LevelMode::Hostess ? c.mapPart - 1 : 0;
      record->MapPartForIndustryMap = static_cast<L::IndustrialMapPart>(c.mapPart);
      LevelDesigner::CurrentLevelDetails = record;
      auto* match = GameObject::Create("GameManager")->AddComponent<GameManager>();
      GameManager::Instance = match;
      user = GameObject::Create("User");
      user->SetTag(std::string(Constants::PlayersTag));
      match->Player = user;
      // Built last: the record, the match and the tagged user must already be in place when the
      // map hands over to the level set-up.
      MapScene::Build(layout, MapScene::Look::Sunny);
    });
  }
  // The log is read before the base class tears the engine down, and the two static pointers are
  // cleared so that they do not outlive the scene's objects.
  void TearDown() override {
    // The scene's objects carry everything the missions look for: nothing is reported.
    for (const auto& l : engine::Log::Lines()) ADD_FAILURE() << l.text;
    LevelDesigner::Instance = nullptr;
    LevelDesigner::CurrentLevelDetails = nullptr;
    EngineFixture::TearDown();
  }
  MapLayout layout;
  // Index of the played part within layout.parts, used by the tests to pick the expected spots.
  std::size_t played = 0;
  GameObject* user = nullptr;
};

TEST_F(MissionStartOnMap, SniperBotsTakeTheirRoutesAndTheUserHisSpot) {
  for (const MapCase& c : kMaps) {
    SCOPED_TRACE(std::string(c.map) + " part " + std::to_string(c.mapPart));
    Start(c, L::LevelMode::SniperMode, 3);
    RunSeconds(1.f);
    auto* manager = SniperLevelManager::GetInstance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->gameObject()->activeInHierarchy());
    // Four bots exist although the record asks for 3 enemies, so the mission must use exactly the
    // first three.
    ASSERT_EQ(manager->AllBots.size(), 4u);
    const MapLayout::PatrolSet& set = layout.parts[played].sniper[0];
    EXPECT_NEAR(glm::distance(user->transform()->position(), set.player.position), 0.f, 1e-3f);
    for (std::size_t i = 0; i < 4; ++i) {
      GameObject* bot = manager->AllBots[i].get();
      ASSERT_NE(bot, nullptr);
      // Three placed and patrolling on the mesh, the fourth hidden.
      EXPECT_EQ(bot->activeSelf(), i < 3) << i;
      if (i >= 3) continue;
      auto* agent = bot->GetComponent<engine::NavMeshAgent>();
      EXPECT_TRUE(agent->enabled() && agent->isOnNavMesh()) << i;
      EXPECT_TRUE(bot->GetComponent<SniperLevelBotsManager>()->_botMovable) << i;
    }
  }
}

TEST_F(MissionStartOnMap, HostagesAndTheGuardStandAtTheirSpots) {
  for (const MapCase& c : kMaps) {
    SCOPED_TRACE(std::string(c.map) + " part " + std::to_string(c.mapPart));
    Start(c, L::LevelMode::Hostess, 1);
    RunSeconds(0.5f);
    auto* level = RescueHostessLevel::GetInstance();
    ASSERT_NE(level, nullptr);
    // The first set of the played part is expected even where PositionIndex is 1, as on part 2 of
    // the industrial map.
    const MapLayout::HostageSet& set = layout.parts[played].hostage[0];
    // Listed in the order of set.spots: entries 0 to 2 are the hostages and entry 3 is the guard.
    GameObject* placed[] = {level->Hostess1.get(), level->Hostess2.get(), level->Hostess3.get(),
                            level->GuardEnemy.get()};
    for (std::size_t i = 0; i < 4; ++i) {
      ASSERT_NE(placed[i], nullptr);
      EXPECT_TRUE(placed[i]->activeInHierarchy()) << i;
      EXPECT_LT(glm::distance(placed[i]->transform()->position(), set.spots[i].position), 0.5f)
          << i;
    }
    EXPECT_EQ(level->AllHostages.size(), 3u);
    // The cut-scene's fade lies over the whole level: the gate's button is still pressed.
    level->OpenPrisionButton->SetActive(true);
    EXPECT_TRUE(engine::UiDriver::Press("OpenPrisionButton"));
    level->OpenPrisionButton->SetActive(false);
    EXPECT_NEAR(glm::distance(user->transform()->position(), set.player.position), 0.f, 1e-3f);
    for (auto& h : level->AllHostages) EXPECT_TRUE(h->_thisAgent && h->_thisAgent->isOnNavMesh());
    // Freed, they run after the user, and the run clip's events sound their steps.
    engine::AudioLog::Clear();
    // The user is moved to the rescue point first, so the hostages have somewhere to run once
    // StartMoving is set.
    user->transform()->SetPosition(set.rescuePoint);
    for (auto& h : level->AllHostages) h->StartMoving = true;
    RunSeconds(3.f);
    EXPECT_TRUE(level->AllHostages[0]->_thisAnimation->IsPlaying("NewRun"));
    EXPECT_GT(engine::AudioLog::CountOf("Footstep1"), 0);
    EXPECT_GT(engine::AudioLog::CountOf("Footstep2"), 0);
    // Compares distances to the rescue point: a hostage whose spot is 20 m away must be closer
    // than 15 m after the 3 s run.
    EXPECT_LT(glm::distance(level->Hostess1->transform()->position(), set.rescuePoint),
              glm::distance(set.spots[0].position, set.rescuePoint) - 5.f);
  }
}

TEST_F(MissionStartOnMap, TheSafeguardPostsTheUserAndHandsOutRoutes) {
  for (const MapCase& c : kMaps) {
    SCOPED_TRACE(std::string(c.map) + " part " + std::to_string(c.mapPart));
    Start(c, L::LevelMode::SafeGuard, 5);
    RunFrames(2);
    auto* base = SafeGuardLevel::GetInstance();
    ASSERT_NE(base, nullptr);
    const MapLayout::PatrolSet& set = layout.parts[played].safeguard[0];
    EXPECT_NEAR(glm::distance(user->transform()->position(), set.player.position), 0.f, 1e-3f);
    // One source and destination pair per route in the layout; the next line checks that a route
    // can be handed out.
    ASSERT_EQ(base->_sourcesAndDestinations.size(), set.routes.size());
    EXPECT_NE(base->GetNextCoordinateForEnemy(), nullptr);
    EXPECT_TRUE(base->SitButton->gameObject()->activeInHierarchy());
    // A touch on the shoot button fires; it must not also press the sit button.
    const int sits = base->SitButton->clickCount();
    // The tap goes to the centre of the shoot button's rectangle from the rig data. An unchanged
    // click count shows that the sit button does not take touches there, while the press below
    // shows it still works.
    engine::UiDriver::TapAt(PlayerRigData::Load().Rectangle("ShootButton").centre());
    EXPECT_EQ(base->SitButton->clickCount(), sits);
    EXPECT_TRUE(engine::UiDriver::Press("SitButton"));
  }
}

}  // namespace
