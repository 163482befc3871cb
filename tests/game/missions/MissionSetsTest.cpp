/*
 * Covers how a mission set is chosen and how the on-screen pointers lead the user to a goal, using
 * a few hand-made objects instead of a map. The choice and the distance text are plain functions
 * tested with values. The pointer components do their work frame by frame, so those tests move a
 * target or set a flag, run a frame and then read the label. The hostage test also follows the
 * rescue point from the position holder into the pointer.
 */
#include <gtest/gtest.h>

#include "combat/SourceAndDestinationCoordinates.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"
#include "match/LevelDesigner.h"
#include "match/MapPartsManager.h"
#include "missions/FireModePositionManager.h"
#include "missions/HostessLevelPositions.h"
#include "missions/HostessModeShowDistance.h"
#include "missions/MissionSetChoice.h"
#include "missions/ObjectivePointer.h"
#include "missions/ShowDistanceAndDirection.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// One row of the table. The wanted set counts from 0 and the map part from 1; an expected -1 means
// that there is no set to use.
struct Choice {
  const char* who;
  std::string_view map;
  int mapPart, wanted;
  std::size_t sets;
  bool followsPart;
  int expected;
  bool logged;
};

// Where a set follows the part, the industrial map uses part - 1: part 1 gives 0 although 3 was
// wanted, and part 2 gives 1. The hostage row does not follow the part and keeps the wanted 0.
// Dirt map part 3 also keeps its wanted 2. Wanting 7 of 2 sets falls back to 0 and is logged.
TEST(MissionSetChoice, PicksTheLevelsSetAndFallsBackToSetZero) {
  const Choice cases[] = {
      {"sniper industrial part 1", Constants::IndustrialMap, 1, 3, 4, true, 0, false},
      {"sniper industrial part 2", Constants::IndustrialMap, 2, 0, 2, true, 1, false},
      {"safeguard industrial part 2", Constants::IndustrialMap, 2, 0, 2, true, 1, false},
      {"hostage industrial part 2", Constants::IndustrialMap, 2, 0, 2, false, 0, false},
      {"sniper dirt", Constants::DirtMap, 3, 2, 3, true, 2, false},
      {"shelter winter draw", Constants::WinterMap, 1, 2, 3, true, 2, false},
      {"sniper dirt out of range", Constants::DirtMap, 1, 7, 2, true, 0, true},
      {"no set at all", Constants::DirtMap, 1, 0, 0, true, -1, true},
  };
  for (const Choice& c : cases) {
    engine::Log::Clear();
    EXPECT_EQ(MissionSetChoice::Index(c.who, c.map, c.mapPart, c.wanted, c.sets, c.followsPart),
              c.expected)
        << c.who;
    EXPECT_EQ(!engine::Log::Lines().empty(), c.logged) << c.who;
  }
}

// The fraction is cut off, not rounded: 37.8 gives 37, and a goal closer than one metre shows 0.
TEST(ObjectivePointer, ShowsWholeMetres) {
  EXPECT_EQ(ObjectivePointer::DistanceText(37.8f), "37M");
  EXPECT_EQ(ObjectivePointer::DistanceText(12.9f), "12M");
  EXPECT_EQ(ObjectivePointer::DistanceText(0.4f), "0M");
}

class Pointers : public testing_support::EngineFixture {
 protected:
  // The user at the origin with his aim object, under a HUD arrow.
  void SetUpUser() {
    // Kept apart from the fixture's own set-up, so a test can run frames before there is a user.
    // He stays at the origin, which makes a target's coordinate on one axis its distance.
    auto* match = GameObject::Create("GameManager")->AddComponent<GameManager>();
    user = GameObject::Create("User");
    match->Player = user;
    GameManager::Instance = match;
  }
  GameObject* user = nullptr;
};

TEST_F(Pointers, ArrowSpinsByTheYawToTheTarget) {
  GameObject* parent = GameObject::Create("Hud");
  GameObject* lookAt = GameObject::Create("LookAt", parent->transform());
  GameObject* arrow = GameObject::Create("Arrow", parent->transform());
  const float yaw = glm::radians(30.f);
  // Yaw is measured from +z towards +x, so 30 degrees at 10 units puts the target at about (5, 0,
  // 8.66).
  glm::vec3 target{std::sin(yaw) * 10.f, 0.f, std::cos(yaw) * 10.f};
  glm::vec3 angles =
      ObjectivePointer::PointArrow(*lookAt->transform(), *arrow->transform(), target);
  EXPECT_NEAR(angles.z, 240.f, 0.01f);
}

TEST_F(Pointers, TentPointerWaitsForTheUserAndUpdatesWhileHidden) {
  GameObject* hud = GameObject::Create("TentPointer");
  auto* pointer = hud->AddComponent<ShowDistanceAndDirection>();
  // The component sits on the parent and only this group is hidden. That is why the label goes on
  // changing after the pointer has been switched off.
  GameObject* group = GameObject::Create("Group", hud->transform());
  pointer->ParentObject = group;
  pointer->DistanceToDest =
      GameObject::Create("Text", group->transform())->AddComponent<engine::Text>();
  pointer->Arrow = GameObject::Create("Arrow", group->transform())->transform();
  GameObject* tent = GameObject::Create("Tent");
  tent->transform()->SetPosition({0.f, 0.f, 37.8f});
  pointer->Destination = tent;
  RunFrames(3);  // no user yet: nothing breaks
  SetUpUser();
  RunFrames(2);
  pointer->ShowDistanceAndDirectionObject(false);
  RunFrames(1);
  EXPECT_FALSE(group->activeSelf());
  EXPECT_EQ(pointer->DistanceToDest->text, "37M");
  tent->transform()->SetPosition({0.f, 0.f, 12.9f});
  RunFrames(1);
  EXPECT_EQ(pointer->DistanceToDest->text, "12M");
}

// The label first shows the way to the prison, 20.5 cut to 20M, and after the hostages are found
// the way to the rescue point, 44.2 cut to 44M.
TEST_F(Pointers, HostagePointerLeadsToTheRescuePointOnceTheyAreFree) {
  SetUpUser();
  GameObject* hud = GameObject::Create("HostagePointer");
  auto* pointer = hud->AddComponent<HostessModeShowDistance>();
  pointer->DistanceToDest =
      GameObject::Create("Text", hud->transform())->AddComponent<engine::Text>();
  GameObject* prison = GameObject::Create("Prison");
  prison->transform()->SetPosition({20.5f, 0.f, 0.f});
  pointer->Hostess = prison->transform();
  // The hostage holder hands over the rescue point of the set it picks.
  auto* holder = GameObject::Create("HostessLevelPositions")->AddComponent<HostessLevelPositions>();
  GameObject* set = GameObject::Create("Set0", holder->transform());
  set->SetActive(false);
  auto* list = set->AddComponent<HostessPositionsList>();
  GameObject* rescue = GameObject::Create("Rescue");
  // Starts hidden, so the check below proves that picking the set also switches on its rescue
  // point.
  rescue->SetActive(false);
  rescue->transform()->SetPosition({0.f, 0.f, -44.2f});
  list->DestinationObject = rescue;
  holder->HostessPositions = {list};
  EXPECT_EQ(holder->GetAPosition(), list);
  EXPECT_TRUE(set->activeSelf());
  EXPECT_TRUE(rescue->activeSelf());
  EXPECT_EQ(pointer->DestinationTransform.get(), rescue->transform());

  // The aim object comes with the user's soldier; no soldier here, so the pointer stays idle.
  RunFrames(2);
  EXPECT_FALSE(pointer->_runUpdate);
  // Supplies by hand the two fields that the pointer leaves unset without a soldier; the next
  // frame then measures from the user.
  pointer->_player = user->transform();
  pointer->_runUpdate = true;
  RunFrames(1);
  EXPECT_EQ(pointer->DistanceToDest->text, "20M");
  pointer->HostessFound = true;
  RunFrames(1);
  EXPECT_EQ(pointer->DistanceToDest->text, "44M");
}

TEST_F(Pointers, GuideCircleIsChildOneOfTheTentSpot) {
  auto* set = GameObject::Create("Shelter")->AddComponent<FireModePositionManager>();
  GameObject* spot = GameObject::Create("Tent0", set->transform());
  // Created before the circle, because the order of creation gives the child index and the circle
  // has to be child 1.
  GameObject::Create("Camera", spot->transform());
  GameObject* circle = GameObject::Create("Circle", spot->transform());
  circle->SetActive(false);
  set->ObjectsPOsition = {spot};
  // There is one spot, so index 3 is out of range and must be ignored without touching the circle.
  set->ShowGlowCircleForGuide(3);  // not a tent: nothing
  EXPECT_FALSE(circle->activeSelf());
  set->ShowGlowCircleForGuide(0);
  EXPECT_TRUE(circle->activeSelf());
}

}  // namespace
