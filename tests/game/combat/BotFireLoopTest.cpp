#include <gtest/gtest.h>

#include "combat/BotsAnimationController.h"
#include "combat/BotsMovementController.h"
#include "combat/OponentsBullet.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/TrailRenderer.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "support/BotArena.h"

namespace {

using testing_support::BotArena;
using testing_support::BotArenaBuilder;

const std::string kFoes(Constants::OpponentsTeam);
const std::string kMates(Constants::PlayersTeam);

// A shooter ten units south of its target, both standing still with their agents off, and the
// shooter's fire loop started by hand (so no strafe draws come first).
class FireLoop : public BotArena {
 protected:
  void SetUpDuel() {
    Build();
    shooter = AddBot("Shooter", kFoes);
    victim = AddBot("Victim", kMates);
    RunSeconds(2.5f);
    for (auto* s : {shooter, victim}) s->ThisAgent->SetEnabled(false);
    shooter->transform()->SetPosition({0.f, 0.f, 20.f});
    shooter->transform()->SetEulerAngles({0.f, 0.f, 0.f});
    victim->transform()->SetPosition({0.f, 0.f, 30.f});
    victim->MainHealth = 100000;
    victim->KelvarHealth = 0;
    MonsterController::ShootDelayTimeMin = 0.2f;
    MonsterController::ShootDelayTimeMax = 0.6f;
  }

  void StartLoop() {
    shooter->_IsFighting = true;
    shooter->_shootingCoroutene = shooter->StartCoroutine(shooter->Shoot(victim->gameObject()));
  }

  // Game seconds until the shooter's next shot, or -1 when none comes within `limit`.
  float UntilNextShot(float limit = 2.f) {
    int before = shooter->BulletCount;
    float start = engine::Time::time;
    if (!RunUntil([&] { return shooter->BulletCount != before; }, limit)) return -1.f;
    return engine::Time::time - start;
  }

  MonsterController* shooter = nullptr;
  MonsterController* victim = nullptr;
};

// The wait before each shot is the draw in [ShootDelayTimeMin, ShootDelayTimeMax]; after the
// shot one frame passes before the next ray.
TEST_F(FireLoop, WaitsTheDrawnDelayBetweenShots) {
  SetUpDuel();
  // wait, head roll, scatter, restore roll; then the next shot's four.
  engine::Random::Queue({0.2, 0, 0, 0, 0.6, 0, 0, 0});
  StartLoop();
  EXPECT_EQ(shooter->_nextShootTime, 0.2f);
  EXPECT_NEAR(UntilNextShot(), 0.2f, kFrame + 1e-4f);
  EXPECT_NEAR(UntilNextShot(), 0.6f + kFrame, kFrame + 1e-4f);
  EXPECT_EQ(engine::Random::queued(), 0u);
  // Seeded draws: every gap stays within the range, plus the frame after the shot.
  engine::Random::InitState(7);
  float shortest = 10.f, longest = 0.f;
  for (int i = 0; i < 12; ++i) {
    float gap = UntilNextShot();
    ASSERT_GT(gap, 0.f);
    shortest = std::min(shortest, gap);
    longest = std::max(longest, gap);
  }
  EXPECT_GE(shortest, 0.2f);
  EXPECT_LE(longest, 0.6f + 2.f * kFrame + 1e-4f);
  EXPECT_LT(shortest, longest);  // the draws vary
  EXPECT_TRUE(shooter->_IsFighting);
}

// The ray's three outcomes: the target's own tag fires, anything else in between ends the
// fight, and a ray that meets nothing waits a frame and tries again.
TEST_F(FireLoop, RayOutcomes) {
  SetUpDuel();
  victim->transform()->SetPosition({0.f, 0.f, 300.f});  // beyond the 200-unit ray
  StartLoop();
  EXPECT_EQ(UntilNextShot(1.f), -1.f);
  EXPECT_TRUE(shooter->_IsFighting);
  victim->transform()->SetPosition({0.f, 0.f, 30.f});
  EXPECT_GT(UntilNextShot(), 0.f);
  EXPECT_TRUE(shooter->_IsFighting);
  BotArenaBuilder::Box("Wall", {0.f, 1.f, 25.f}, {6.f, 4.f, 0.5f},
                       std::string(Constants::Concrete));
  RunSeconds(0.7f);
  EXPECT_FALSE(shooter->_IsFighting);
  EXPECT_EQ(UntilNextShot(1.f), -1.f);
}

// The line of fire runs to the middle of the target's body, as the search tested it, not to the
// body object's origin at its feet: waist-high cover between them does not end the fight.
TEST_F(FireLoop, FiresOverWaistHighCoverAtTheBodysMiddle) {
  SetUpDuel();
  BotArenaBuilder::Box("LowWall", {0.f, 0.4f, 25.f}, {4.f, 0.8f, 0.5f},
                       std::string(Constants::Concrete));
  RunFrames(1);
  StartLoop();
  EXPECT_GT(UntilNextShot(), 0.f);
  EXPECT_GT(UntilNextShot(), 0.f);
  EXPECT_TRUE(shooter->_IsFighting);
}

// However the loop ends, the bot leaves the fight, walks again toward its goal and forgets its
// shot timing; a bot killed during the wait does not fire.
TEST_F(FireLoop, EndingsReturnTheBotToItsRoute) {
  struct Case {
    const char* name;
    void (*end)(MonsterController& shooter, MonsterController& victim);
    bool shooterAlive;
  } cases[] = {
      {"target dies", [](MonsterController&, MonsterController& v) { v.SetDead(true); }, true},
      {"target switched off",
       [](MonsterController&, MonsterController& v) { v.gameObject()->SetActive(false); }, true},
      {"fire held",
       [](MonsterController&, MonsterController&) { MonsterController::ToShootAtPlayer = false; },
       true},
      {"shooter dies", [](MonsterController& s, MonsterController&) { s.SetDead(true); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SimulateRestart();
    SetUpDuel();
    engine::Random::Queue({0.5});
    StartLoop();
    RunSeconds(0.25f);  // in the middle of the first wait
    ASSERT_EQ(shooter->BulletCount, 0);
    c.end(*shooter, *victim);
    RunSeconds(0.5f);
    EXPECT_EQ(shooter->BulletCount, c.shooterAlive ? 1 : 0);
    RunFrames(2);
    EXPECT_FALSE(shooter->_IsFighting);
    EXPECT_FALSE(shooter->GetComponent<BotsAnimationController>()->IsFighting);
    EXPECT_EQ(shooter->_nextShootTime, 0.f);
    EXPECT_EQ(shooter->_lastShotTime, 0.f);
    if (c.shooterAlive) {
      EXPECT_TRUE(shooter->ThisAgent->enabled());
      EXPECT_EQ(shooter->ThisAgent->destination(),
                shooter->GetComponent<BotsMovementController>()->DestinationPoint);
    }
    int shots = shooter->BulletCount;
    RunSeconds(1.f);
    EXPECT_EQ(shooter->BulletCount, shots);
  }
}

// The bullet-dodge delay holds back only the first bullet set up after it is set.
TEST_F(FireLoop, OnlyTheFirstBulletAfterTheDodgeDelayWaits) {
  GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  SetUpDuel();
  OponentsBullet::DelayTime = 0.2f;
  auto launch = [&] {
    engine::GameObject* b = engine::Instantiate(BotArenaBuilder::BulletPrefab());
    b->SetActive(true);
    auto* bullet = b->GetComponent<OponentsBullet>();
    bullet->OwnerPlayer = shooter->gameObject();
    engine::Random::Queue({0, 0});
    bullet->ShootStart(victim->BodyCollider->bounds().center, shooter->GunTip.get());
    return engine::Ref<OponentsBullet>(bullet);
  };
  engine::Ref<OponentsBullet> first = launch();
  RunFrames(1);
  EXPECT_EQ(OponentsBullet::DelayTime, 0.f);  // reset by the bullet's first frame
  engine::Ref<OponentsBullet> second = launch();
  RunFrames(1);
  EXPECT_TRUE(second && second->StartMoving);
  EXPECT_TRUE(first && !first->StartMoving);
  RunSeconds(0.2f);
  EXPECT_TRUE(!first || first->StartMoving);
  RunSeconds(0.1f);
  EXPECT_EQ(100000 - victim->MainHealth, 20);  // two campaign bullets of 10
}

// A shooter's bullets and muzzle flashes come from its pool: a bullet that ends goes back to it
// switched off, and its next use starts it as afresh, before its launch.
TEST_F(FireLoop, BulletsAndFlashesComeFromThePool) {
  SetUpDuel();
  shooter->Bullet = {"TracedBullet", [](engine::GameObject& root) {
                       BotArenaBuilder::BulletPrefab().build(root);
                       root.AddComponent<engine::TrailRenderer>();
                     }};
  shooter->muzzlefire = {"Flash", [](engine::GameObject&) {}};
  engine::Random::Queue({0.3, 0, 0, 0});
  StartLoop();
  ASSERT_GT(UntilNextShot(), 0.f);
  std::vector<OponentsBullet*> bullets = engine::FindObjectsOfType<OponentsBullet>(true);
  ASSERT_EQ(bullets.size(), 1u);
  OponentsBullet* bullet = bullets[0];
  engine::Transform* tip = shooter->GunTip->transform();
  ASSERT_EQ(tip->childCount(), 1);
  engine::GameObject* flash = tip->GetChild(0)->gameObject();
  EXPECT_TRUE(flash->activeSelf());
  RunSeconds(0.3f);
  EXPECT_FALSE(bullet->gameObject()->activeSelf());  // it hit: back in the pool
  EXPECT_EQ(100000 - victim->MainHealth, 35);
  RunSeconds(0.15f);
  EXPECT_FALSE(flash->activeSelf());  // shown for 0.4 s

  // Left as a launched bullet leaves itself; the campaign's dodge delay set for the next shot.
  bullet->_playerHit = true;
  bullet->BulletsPower = 1.f;
  ASSERT_FALSE(bullet->_thisRigidBody->isKinematic());
  ASSERT_TRUE(bullet->GetComponent<engine::TrailRenderer>()->enabled());
  OponentsBullet::DelayTime = 0.2f;
  ASSERT_GT(UntilNextShot(), 0.f);
  RunFrames(1);
  ASSERT_EQ(engine::FindObjectsOfType<OponentsBullet>(true).size(), 1u);
  EXPECT_TRUE(bullet->gameObject()->activeSelf());
  EXPECT_FALSE(bullet->_playerHit);
  EXPECT_FALSE(bullet->StartMoving);
  EXPECT_TRUE(bullet->_thisRigidBody->isKinematic());
  EXPECT_FALSE(bullet->_thisRigidBody->useGravity());
  EXPECT_FALSE(bullet->GetComponent<engine::TrailRenderer>()->enabled());
  EXPECT_EQ(bullet->BulletsPower, 35.f);
  EXPECT_EQ(OponentsBullet::DelayTime, 0.f);
  EXPECT_EQ(tip->childCount(), 1);
  EXPECT_TRUE(flash->activeSelf());
  RunSeconds(0.2f);  // the delay read when the shot was set up
  EXPECT_TRUE(bullet->StartMoving);

  // However long the fight, a few objects serve it.
  shooter->MainHealth = 100000;  // the victim fires back
  for (int i = 0; i < 20; ++i) ASSERT_GT(UntilNextShot(), 0.f) << "shot " << i;
  std::size_t made = 0;
  for (auto* b : engine::FindObjectsOfType<OponentsBullet>(true))
    made += b->OwnerPlayer.get() == shooter->gameObject() ? 1 : 0;
  EXPECT_LE(made, 2u);
  EXPECT_LE(tip->childCount(), 2);
}

}  // namespace
