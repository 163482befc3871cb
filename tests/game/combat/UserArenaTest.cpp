#include <gtest/gtest.h>

#include "combat/AmmoManager.h"
#include "combat/FPSController.h"
#include "combat/JoystickController.h"
#include "combat/MonsterController.h"
#include "combat/PlayerBoyController.h"
#include "combat/Weapon.h"
#include "combat/WeaponSwitch.h"
#include "core/Constants.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"
#include "support/UserRigArena.h"

namespace {

using engine::InputDriver;
using testing_support::UserRigArena;

// The whole user side driven only by touches: the rig prefab, the touch canvas and an opponent
// 20 m ahead.
class UserArena : public UserRigArena {
 protected:
  MonsterController* AddOpponent() {
    engine::GameObject* g = engine::GameObject::Create("Opponent");
    g->transform()->SetPosition({0.f, 1.f, 20.f});
    engine::GameObject* zone = engine::GameObject::Create("Body", g->transform());
    zone->SetTag(std::string(Constants::OpponentsTag));
    auto* capsule = zone->AddComponent<engine::CapsuleCollider>();
    capsule->SetHeight(2.f);
    capsule->SetRadius(0.5f);
    auto* mc = g->AddComponent<MonsterController>();
    mc->Team = std::string(Constants::OpponentsTeam);
    mc->PlayersName = "Opponent";
    mc->BodyCollider = capsule;
    game->AllPlayersList.emplace_back(mc);
    return mc;
  }
  void Hold(int finger, glm::vec2 at, float seconds) {
    InputDriver::BeginTouch(finger, at);
    RunSeconds(seconds);
    InputDriver::EndTouch(finger);
    RunFrames(2);
  }
  void Tap(const std::string& control) {
    InputDriver::Tap(7, CentreOf(control));
    RunFrames(3);
  }
  std::string Count() const { return AmmoInHand()->NoOfBulletsDisplay->text; }
};

TEST_F(UserArena, TouchesWalkTurnFireSwitchReloadAndThrow) {
  Build();
  RemoteValueFetch::PistolBullets = 50;
  RemoteValueFetch::GrenadesNumber = 2;
  int scar = RemoteValueFetch::ScarBullets;
  MonsterController* opponent = AddOpponent();
  Settle();
  opponent->MainHealth = 1000;

  // Fire the sniper in hand at the opponent straight ahead.
  Hold(1, CentreOf("ShootButton"), 0.2f);
  EXPECT_EQ(AmmoInHand()->_currentNoOfAmmo, 9);
  EXPECT_EQ(soldier->TotalBulletsFired, 1);
  RunFrames(5);
  EXPECT_LT(opponent->MainHealth, 1000) << "the bullet reached the opponent";

  // Turn the view by dragging a free part of the screen.
  glm::vec2 free{1000.f, 700.f};
  InputDriver::BeginTouch(2, free);
  InputDriver::MoveTouch(2, free + glm::vec2(108.f, 0.f));
  InputDriver::EndTouch(2);
  RunFrames(4);
  EXPECT_NEAR(holder->eulerAngles().y, 5.346f, 0.01f);

  // Walk: full stick forward, at the map's speed times the sniper's factor.
  glm::vec2 pad = CentreOf("JoyPad");
  InputDriver::BeginTouch(0, pad);
  InputDriver::MoveTouch(0, pad + glm::vec2(0.f, 150.f));
  RunSeconds(0.2f);
  glm::vec3 from = BodyPosition();
  RunSeconds(1.f);
  glm::vec3 moved = BodyPosition() - from;
  float expected = 6.f * body->_weaponWeight;
  EXPECT_NEAR(glm::length(glm::vec2(moved.x, moved.z)), expected, 0.03f * expected);
  EXPECT_GT(moved.x, 0.f) << "walks where the view was turned";
  InputDriver::EndTouch(0);
  RunFrames(2);

  // Switch to the pistol; each shot draws one bullet from the ledger.
  Tap("PistolButton");
  EXPECT_EQ(loadout->CurrentWeaponIndex, 0);
  RunSeconds(1.6f);
  Hold(1, CentreOf("ShootButton"), 0.75f);  // shots at 0, 0.35 and 0.7 s
  EXPECT_EQ(soldier->TotalBulletsFired, 4);
  EXPECT_EQ(RemoteValueFetch::PistolBullets, 47);

  // The rifle never touches the ledger; the reload button reloads it.
  Tap("RifleButton");
  RunSeconds(1.6f);
  Hold(1, CentreOf("ShootButton"), 0.5f);
  EXPECT_GT(soldier->TotalBulletsFired, 6);
  EXPECT_EQ(RemoteValueFetch::ScarBullets, scar);
  Tap("ReloadButton");
  Ostrel::Weapon* rifle = InHand();
  EXPECT_TRUE(rifle->reloading);
  EXPECT_EQ(Count(), "0");
  RunSeconds(rifle->ReloadAnimationDuration);
  EXPECT_EQ(Count(), "20");

  // The grenade button spends one at the press; the hands spend one at their throw.
  Tap("GrenadeThrowButton");
  EXPECT_EQ(RemoteValueFetch::GrenadesNumber, 1);
  EXPECT_EQ(facade->GrenadeNumber->text, "X1");
  RunSeconds(1.1f);
  Tap("GrenadeButton");
  EXPECT_EQ(loadout->CurrentWeaponIndex, 3);
  RunSeconds(1.6f);
  Hold(1, CentreOf("ShootButton"), 0.1f);
  EXPECT_EQ(RemoteValueFetch::GrenadesNumber, 0);
  EXPECT_EQ(soldier->TotalGrenadeFired, 1);
  EXPECT_EQ(RemoteValueFetch::ScarBullets, scar);
}

}  // namespace
