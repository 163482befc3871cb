/*
 * Starts a four-tent fire-mode level on five pairs of map and part, then checks what the mission
 * has put into the scene: tents and guards at the spots of the current position, the user at its
 * start point, and the distance display aimed at a tent. It goes on to follow one guard's death to
 * the lit circle and the burn view. The fixture writes the static game state first, loads the
 * scene next and sets the enemy health last. One fixture object serves all five pairs, so a new
 * start overwrites what the previous one left in the statics and members.
 */
#include <string>

#include <gtest/gtest.h>

#include "combat/GuardSoldierManager.h"
#include "combat/MonsterController.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "match/MapPartsManager.h"
#include "missions/FireModeManager.h"
#include "missions/FireModePositionGuide.h"
#include "missions/FireModePositionManager.h"
#include "missions/FireModeShowThirdPerson.h"
#include "missions/ShowDistanceAndDirection.h"
#include "scenes/MapLayout.h"
#include "scenes/MapScene.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using L = LevelDetailsForCampaign;

struct MapCase {
  std::string_view map;
  // Goes both to the static map part and, cast to the enum, to the level record, so the two agree.
  int mapPart;
};

// A shelter level started on each map the way the game starts it: the map scene's start shows
// the mission's root, and the match's own start-up sets this level's enemy health after that.
class ShelterOnMap : public testing_support::EngineFixture {
 protected:
  void Start(const MapCase& c) {
    GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
    MapPartsManager::CurrentMap = std::string(c.map);
    MapPartsManager::_mapPart = c.mapPart;
    ASSERT_TRUE(MapLayout::Load(c.map, layout));
    played = MapScene::PlayedPart(layout);
    LoadScene("map", [&](engine::Scene&) {
      GameObject* root = GameObject::Create("LevelDesigner");
      // Nothing in this method turns the root on again; it stays hidden while the rest of the
      // scene is put together.
      root->SetActive(false);
      LevelDesigner::Instance = root->AddComponent<LevelDesigner>();
      auto* record = GameObject::Create("Record")->AddComponent<L>();
      record->ModeForThisLevel = L::LevelMode::FireMode;
      record->NumberOfTents = 4;
      record->MapPartForIndustryMap = static_cast<L::IndustrialMapPart>(c.mapPart);
      // Published once its fields are filled in and before the map is built, so no half-set record
      // can be read.
      LevelDesigner::CurrentLevelDetails = record;
      auto* match = GameObject::Create("GameManager")->AddComponent<GameManager>();
      GameManager::Instance = match;
      user = GameObject::Create("User");
      user->SetTag(std::string(Constants::PlayersTag));
      match->Player = user;
      MapScene::Build(layout, MapScene::Look::Sunny);
    });
    // The guards' health is later compared with this 77, so they have to take it from the static
    // after the scene has loaded.
    MonsterController::EnemiesHealth = 77.f;
  }
  void TearDown() override {
    // Makes a failure of every line in the engine's log, so a logged problem fails the test even
    // when the expectations hold.
    for (const auto& l : engine::Log::Lines()) ADD_FAILURE() << l.text;
    // These statics point into the scene, so they are cleared before the base fixture takes it
    // down.
    LevelDesigner::Instance = nullptr;
    LevelDesigner::CurrentLevelDetails = nullptr;
    EngineFixture::TearDown();
  }
  MapLayout layout;
  std::size_t played = 0;
  GameObject* user = nullptr;
};

TEST_F(ShelterOnMap, TentsAndGuardsStandAtTheSetsSpotsWithThisLevelsHealth) {
  const MapCase maps[] = {{Constants::IndustrialMap, 1},
                          {Constants::IndustrialMap, 2},
                          {Constants::DirtMap, 1},
                          {Constants::WinterMap, 1},
                          {Constants::SciFiMap, 1}};
  for (const MapCase& c : maps) {
    SCOPED_TRACE(std::string(c.map) + " part " + std::to_string(c.mapPart));
    Start(c);
    RunSeconds(0.5f);
    auto* manager = FireModeManager::GetInstance();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->_currentPosition, nullptr);
    // Four comes from NumberOfTents in the fixture; that value, these two counts and the loop
    // bound below have to change together.
    ASSERT_EQ(manager->_totalTents, 4);
    ASSERT_EQ(manager->_guardsMade.size(), 4u);
    // The user was created without a position, so standing at the start point is the mission's
    // doing.
    EXPECT_NEAR(
        glm::distance(user->transform()->position(),
                      manager->_currentPosition->PlayersInitTransform->transform()->position()),
        0.f, 1e-3f);
    for (std::size_t i = 0; i < 4; ++i) {
      GameObject* tent = manager->_tentsMade[i].get();
      GameObject* spot = manager->_currentPosition->ObjectsPOsition[i].get();
      ASSERT_NE(tent, nullptr);
      EXPECT_TRUE(tent->activeInHierarchy()) << i;
      glm::vec3 a = tent->transform()->position(), b = spot->transform()->position();
      // Height is checked apart from x and z: the tent must be within 0.001 of its spot on the
      // ground plane, but a spot at height 2.0 accepts a tent from 1.89 to 2.11.
      EXPECT_NEAR(glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)), 0.f, 1e-3f) << i;
      EXPECT_NEAR(a.y, b.y, 0.11f) << i;  // on the ground
      GameObject* guard = manager->_guardsMade[i].get();
      auto* soldier = guard->GetComponent<MonsterController>();
      EXPECT_TRUE(guard->activeInHierarchy()) << i;
      EXPECT_TRUE(soldier->IsGuardForHostessLevel) << i;
      EXPECT_EQ(soldier->MainHealth, 77) << i;
      // The index ties a guard to his tent, which is how the death of guard 2 below can light the
      // circle of spot 2.
      EXPECT_EQ(guard->GetComponent<GuardSoldierManager>()->GuardIndex, static_cast<int>(i));
      // The circle is found by position, as the second child of the spot, so the order of the
      // spot's children matters.
      GameObject* circle = spot->transform()->GetChild(1)->gameObject();
      EXPECT_FALSE(circle->activeSelf()) << i;
      EXPECT_NE(circle->GetComponent<FireModePositionGuide>(), nullptr) << i;
    }
    EXPECT_TRUE(ShowDistanceAndDirection::GetInstance()->ParentObject->activeSelf());
    EXPECT_EQ(ShowDistanceAndDirection::GetInstance()->Destination.get(),
              manager->_currentDistanceShowingTent.get());
    ASSERT_NE(FireModeShowThirdPerson::GetInstance(), nullptr);
    // Guard 2's death lights his tent's circle; the user walking into it starts the burn view.
    manager->_guardsMade[2]->GetComponent<GuardSoldierManager>()->GuardDied();
    GameObject* circle =
        manager->_currentPosition->ObjectsPOsition[2]->transform()->GetChild(1)->gameObject();
    EXPECT_TRUE(circle->activeSelf());
    // Until now the user is a bare tagged object; the body and collider let the circle notice it,
    // and a kinematic body stays where it is put.
    auto* body = user->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    user->AddComponent<engine::CapsuleCollider>();
    user->transform()->SetPosition(circle->transform()->position());
    RunFrames(3);
    EXPECT_TRUE(circle->GetComponent<FireModePositionGuide>()->_soldierEntered);
    EXPECT_EQ(FireModeShowThirdPerson::GetInstance()->_glowObject.get(), circle);
  }
}

}  // namespace
