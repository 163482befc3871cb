#include <gtest/gtest.h>

#include "combat/BotsShootController.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "match/GameModeManager.h"
#include "missions/SniperLevelBotsManager.h"
#include "support/BotArena.h"

namespace {

using testing_support::BotArena;
using testing_support::BotArenaBuilder;

// A sniper target (a plain object with its fire loop) ten units north of a team-mate bot.
class SniperTarget : public BotArena {
 protected:
  void SetUpDuel() {
    GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
    Build();
    victim = AddBot("Victim", std::string(Constants::PlayersTeam));
    RunSeconds(2.5f);
    victim->ThisAgent->SetEnabled(false);
    victim->transform()->SetPosition({0.f, 0.f, 20.f});
    victim->MainHealth = 100000;
    victim->KelvarHealth = 0;
    engine::GameObject* bot = engine::GameObject::Create("Sniper");
    bot->transform()->SetPosition({0.f, 5.f, 30.f});
    bot->SetActive(false);
    shooter = bot->AddComponent<BotsShootController>();
    bots = bot->AddComponent<SniperLevelBotsManager>();
    engine::GameObject* base = engine::GameObject::Create("GunBase", bot->transform());
    base->transform()->SetLocalPosition({0.f, 1.4f, 0.f});
    shooter->GunBase = base;
    shooter->GunTip = base;
    shooter->LookAtDuringShoot = engine::GameObject::Create("LookAt", bot->transform());
    shooter->Bullet = BotArenaBuilder::BulletPrefab();
    bot->SetActive(true);
    BotsShootController::ShootDelayTimeMin = 0.3f;
    BotsShootController::ShootDelayTimeMax = 0.3f;
  }
  int Lost() const { return 100000 - victim->MainHealth; }

  MonsterController* victim = nullptr;
  BotsShootController* shooter = nullptr;
  SniperLevelBotsManager* bots = nullptr;
};

// It fires after each drawn wait, whether or not the match lets bots fire, and only one loop
// runs however often it is started.
TEST_F(SniperTarget, ReturnsFireAtItsTarget) {
  SetUpDuel();
  MonsterController::ToShootAtPlayer = false;  // not its concern
  GameModeManager::IsSniperMode = true;
  engine::Random::Queue({0.3, 0, 0, 0});
  shooter->StartShooting(victim->gameObject());
  shooter->StartShooting(victim->gameObject());
  EXPECT_TRUE(shooter->_IsFighting);
  EXPECT_EQ(shooter->Target.get(), victim->BodyCollider->gameObject());
  RunSeconds(0.25f);
  EXPECT_EQ(Lost(), 0);
  RunSeconds(0.15f);
  EXPECT_EQ(Lost(), 10);  // one bullet, not two
  // Leaning over its perch: the whole body points down at the target.
  EXPECT_GT(shooter->transform()->eulerAngles().x, 1.f);
  RunSeconds(0.35f);
  EXPECT_EQ(Lost(), 20);
}

// From its perch it aims at the middle of the body: a low wall just before the target's feet
// does not block its line of fire.
TEST_F(SniperTarget, FiresOverLowCoverAtTheBodysMiddle) {
  SetUpDuel();
  BotArenaBuilder::Box("LowWall", {0.f, 0.5f, 21.2f}, {4.f, 1.f, 0.4f},
                       std::string(Constants::Concrete));
  RunFrames(1);
  // wait, head roll, scatter, restore roll; twice: two unscattered body shots.
  engine::Random::Queue({0.3, 0, 0, 0, 0.3, 0, 0, 0});
  shooter->StartShooting(victim->gameObject());
  RunSeconds(0.75f);
  EXPECT_TRUE(shooter->_IsFighting);
  EXPECT_EQ(Lost(), 20);
}

// Losing sight ends the fight and, in a sniper level, sends the bot walking again; a dead bot
// stops firing.
TEST_F(SniperTarget, EndsWhenSightIsLostOrItDies) {
  SetUpDuel();
  GameModeManager::IsSniperMode = true;
  shooter->StartShooting(victim->gameObject());
  RunSeconds(0.35f);
  ASSERT_EQ(Lost(), 10);
  BotArenaBuilder::Box("Rock", {0.f, 3.f, 25.f}, {6.f, 6.f, 1.f}, std::string(Constants::Concrete));
  RunSeconds(0.5f);
  EXPECT_FALSE(shooter->_IsFighting);
  EXPECT_EQ(bots->NearMisses, 1);
  EXPECT_EQ(Lost(), 10);
  EXPECT_EQ(shooter->_nextShootTime, 0.f);

  engine::Destroy(engine::GameObject::Find("Rock"));
  RunFrames(1);
  shooter->StartShooting(victim->gameObject());
  RunSeconds(0.1f);
  shooter->IsDead = true;
  RunSeconds(1.f);
  EXPECT_EQ(Lost(), 10);
  EXPECT_FALSE(shooter->_IsFighting);
}

}  // namespace
