/*
 * Tests a shot from the trigger to its effect: the rate of fire, what a hit does for each tag, and
 * how a pooled bullet flies, stops and reports a near miss. BuildRig places the user's camera with
 * a rifle as its child, so moving or turning the camera aims the gun. Fire takes a bullet from a
 * pool of one, and the tests then follow that same object frame by frame. ApplyHit is also called
 * directly with hits made by hand, which leaves the flight out of the damage checks.
 */
#include <gtest/gtest.h>

#include "combat/BalisticProjectile.h"
#include "combat/HitFXManager.h"
#include "combat/Weapon.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/ParticleSystem.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "missions/SniperLevelBotsManager.h"
#include "support/BotArena.h"

namespace {

using testing_support::BotArena;
using testing_support::BotArenaBuilder;

// The bullet carries no collider, so it can't strike by physics contact; its own script has to
// find what lies on its path. Without gravity it flies straight, which keeps the expected hit
// points simple.
engine::Prefab UserBullet() {
  return {"UserBullet", [](engine::GameObject& root) {
            root.SetLayer(Constants::IgnoreRaycastLayer);
            auto* body = root.AddComponent<engine::Rigidbody>();
            body->SetMass(0.02f);
            body->SetUseGravity(false);
            root.AddComponent<Ostrel::BalisticProjectile>();
          }};
}

class Shot : public BotArena {
 protected:
  // The user's view at (0, 1.5, -10) looking north, a rifle firing every 0.1 s.
  void BuildRig() {
    Build();
    game = GameManager::GetInstance();
    game->_bulletPowerValue = 20;
    auto* me = game->Player->AddComponent<MonsterController>();
    me->IsUserPlayer = true;
    me->Team = std::string(Constants::PlayersTeam);
    engine::GameObject* view = engine::GameObject::Create("Camera");
    view->SetTag("MainCamera");
    view->AddComponent<engine::Camera>();
    view->transform()->SetPosition({0.f, 1.5f, -10.f});
    engine::GameObject* fx = engine::GameObject::Create("HitFX");
    auto* hitFX = fx->AddComponent<Ostrel::HitFXManager>();
    engine::GameObject* concrete = engine::GameObject::Create("ConcreteFX");
    auto* ps = concrete->AddComponent<engine::ParticleSystem>();
    ps->main.playOnAwake = false;
    hitFX->objConcreteHitFX = ps;
    auto settings = std::make_shared<Ostrel::WeaponSettingSO>();
    settings->weaponName = "Rifle";
    settings->fireRate = 0.1f;
    settings->projectile = UserBullet();
    // A single bullet forces each new shot to reuse the last one, so state left from an earlier
    // flight would show.
    settings->projectilePoolSize = 1;
    settings->bulletInitialVelocity = 360.f;
    engine::GameObject* gun = engine::GameObject::Create("Gun", view->transform());
    // Inactive until the setting is assigned, so that the weapon starts up with its projectile and
    // pool size known.
    gun->SetActive(false);
    weapon = gun->AddComponent<Ostrel::Weapon>();
    weapon->weaponSetting = settings;
    gun->SetActive(true);
    RunFrames(2);
  }

  // Holds the trigger for the given time and counts shots by watching nextFireTime, which moves
  // only when a shot is really fired. Calls refused by the rate or by a guard leave it unchanged.
  int HeldFire(float seconds) {
    int shots = 0;
    float last = weapon->nextFireTime;
    // Adding a half rounds to the nearest whole frame, so a quotient like 29.999 does not lose
    // one.
    int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) {
      weapon->Fire(true);
      if (weapon->nextFireTime != last) ++shots;
      last = weapon->nextFireTime;
      RunFrames(1);
    }
    return shots;
  }

  GameManager* game = nullptr;
  Ostrel::Weapon* weapon = nullptr;
};

TEST_F(Shot, HeldFireKeepsTheRateAndHonoursItsGuards) {
  BuildRig();
  int shots = HeldFire(1.f);
  // At one shot per 0.1 s, a second gives 10 shots, or 11 when the first and last frames both
  // fire.
  EXPECT_GE(shots, 10);
  EXPECT_LE(shots, 11);
  weapon->ReloadBegin();
  EXPECT_EQ(HeldFire(0.5f), 0);
  // Ends the reload by hand, so that in the next check only the user's death can be what holds
  // fire.
  weapon->reloading = false;
  weapon->canShot = true;
  game->IsUserDead = true;
  EXPECT_EQ(HeldFire(0.5f), 0);
}

TEST_F(Shot, ApplyHitByTag) {
  BuildRig();
  MonsterController* foe = AddBot("Foe", std::string(Constants::OpponentsTeam));
  MonsterController* mate = AddBot("Mate", std::string(Constants::PlayersTeam));
  RunSeconds(1.2f);
  // Builds a hit at the collider's own position. No normal is set, as the checks here look only at
  // damage and at where the effect stands.
  auto hitOn = [](engine::Collider* c) {
    engine::RaycastHit h;
    h.collider = c;
    h.point = c->transform()->position();
    return h;
  };
  foe->MainHealth = mate->MainHealth = 100;
  // The user's first hit would restore full health first; these start from 100.
  foe->_resetHealthAfterUserShoot = mate->_resetHealthAfterUserShoot = true;
  weapon->ApplyHit(hitOn(foe->BodyCollider.get()), nullptr);
  // Bullet power is 20: the body hit takes 100 to 80, the head hit costs 40 and leaves 40.
  EXPECT_EQ(foe->MainHealth, 80);
  weapon->ApplyHit(hitOn(foe->HeadCollider.get()), nullptr);
  EXPECT_EQ(foe->MainHealth, 40);  // twice the power on the head
  weapon->ApplyHit(hitOn(mate->BodyCollider.get()), nullptr);
  weapon->ApplyHit(hitOn(mate->HeadCollider.get()), nullptr);
  EXPECT_EQ(mate->MainHealth, 100);  // friendly fire is off
  GameManager::IsFriendlyForeOn = true;
  weapon->ApplyHit(hitOn(mate->BodyCollider.get()), nullptr);
  EXPECT_EQ(mate->MainHealth, 80);

  engine::GameObject* drum = BotArenaBuilder::Box("Drum", {5.f, 0.5f, 5.f}, glm::vec3(1.f),
                                                  std::string(Constants::Explosive));
  weapon->ApplyHit(hitOn(drum->GetComponent<engine::Collider>()), nullptr);
  EXPECT_FALSE(drum->activeSelf());

  engine::GameObject* wall = BotArenaBuilder::Box("Wall", {-5.f, 1.f, 5.f}, glm::vec3(1.f),
                                                  std::string(Constants::Concrete));
  weapon->ApplyHit(hitOn(wall->GetComponent<engine::Collider>()), nullptr);
  auto* fx = Ostrel::HitFXManager::GetInstance()->objConcreteHitFX.get();
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_EQ(fx->transform()->position(), wall->transform()->position());

  engine::GameObject* other =
      BotArenaBuilder::Box("Other", {-5.f, 1.f, -5.f}, glm::vec3(1.f), "Untagged");
  foe->MainHealth = 100;
  weapon->ApplyHit(hitOn(other->GetComponent<engine::Collider>()), nullptr);
  // A hit on an untagged box must not hurt anyone; the foe was put back to 100 so that a loss
  // would show.
  EXPECT_EQ(foe->MainHealth, 100);
}

TEST_F(Shot, BulletStopsAtAThinWallAndAReusedBulletFliesAfresh) {
  BuildRig();
  MonsterController* foe = AddBot("Foe", std::string(Constants::OpponentsTeam));
  RunSeconds(2.5f);  // placed on its route by now
  foe->transform()->SetPosition({0.f, 0.f, 5.f});
  // Without its agent the foe stays behind the sheet in the line of fire, so its untouched health
  // shows that the sheet stopped the bullet.
  foe->ThisAgent->SetEnabled(false);
  foe->MainHealth = 100;
  // The sheet is 0.05 thick, while at 360 units a second the bullet covers 3.6 in a hundredth of a
  // second. Testing only the places where it stands each frame would skip the sheet; the path
  // between them has to be tested.
  BotArenaBuilder::Box("Sheet", {0.f, 1.5f, 0.f}, {4.f, 4.f, 0.05f},
                       std::string(Constants::Concrete));
  weapon->Fire(true);
  RunFrames(10);
  auto* fx = Ostrel::HitFXManager::GetInstance()->objConcreteHitFX.get();
  EXPECT_TRUE(fx->isPlaying());
  // The sheet is centred on z = 0, so the face towards the user lies at -0.025.
  EXPECT_NEAR(fx->transform()->position().z, -0.025f, 0.01f);
  EXPECT_EQ(foe->MainHealth, 100);

  // A pool of one: the second shot takes the bullet still flying from the first.
  engine::GameObject* bullet = weapon->projectiles[0].get();
  auto* b = bullet->GetComponent<Ostrel::BalisticProjectile>();
  RunSeconds(0.2f);
  weapon->Fire(true);
  RunFrames(1);
  weapon->transform()->parent()->SetEulerAngles({0.f, 90.f, 0.f});  // now looking east
  // Just longer than the 0.1 s between shots, so the next Fire is accepted.
  RunSeconds(0.12f);
  weapon->Fire(true);
  EXPECT_TRUE(bullet->activeSelf());
  EXPECT_FLOAT_EQ(b->time, 0.f);
  // The bullet starts again at the camera with its flight time at zero. An old lastPosition would
  // make the first stretch of the new flight run from where the earlier one had got to.
  EXPECT_EQ(b->lastPosition, glm::vec3(0.f, 1.5f, -10.f));
  RunFrames(3);
  EXPECT_GT(bullet->transform()->position().x, 1.f);  // east, not north
  EXPECT_NEAR(bullet->transform()->position().z, -10.f, 0.1f);
}

// A sniper target standing at `at`: body and head colliders as the gun sees them, and the two
// wider snap zones around them on the snap layer.
SniperLevelBotsManager* SniperTargetAt(const glm::vec3& at) {
  engine::GameObject* root = engine::GameObject::Create("Target");
  root->transform()->SetPosition(at);
  auto* target = root->AddComponent<SniperLevelBotsManager>();
  engine::GameObject* body = engine::GameObject::Create("Body", root->transform());
  body->SetTag(std::string(Constants::OpponentsTag));
  auto* capsule = body->AddComponent<engine::CapsuleCollider>();
  // The body reaches from the ground to 1.8 and the head from 1.8 to 2.2, so shots at heights 1.2
  // and 2.0 meet one each.
  capsule->SetCenter({0.f, 0.9f, 0.f});
  capsule->SetRadius(0.4f);
  capsule->SetHeight(1.8f);
  engine::GameObject* head = engine::GameObject::Create("Head", root->transform());
  head->SetTag(std::string(Constants::OpponentsHead));
  head->transform()->SetLocalPosition({0.f, 2.f, 0.f});
  head->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
  for (bool isBody : {true, false}) {
    engine::GameObject* z =
        engine::GameObject::Create(isBody ? "BodySnap" : "HeadSnap", root->transform());
    z->SetLayer(Constants::SnapLayer);
    z->SetTag(
        std::string(isBody ? Constants::OpponentsBodyForSnap : Constants::OpponentsHeadForSnap));
    z->transform()->SetLocalPosition({0.f, isBody ? 0.9f : 2.f, 0.f});
    auto* box = z->AddComponent<engine::BoxCollider>();
    // The zones are triggers on a layer of their own: they tell the bullet it came close without
    // being a body it can hit.
    box->SetIsTrigger(true);
    box->SetSize({1.5f, isBody ? 2.f : 0.8f, 1.5f});
  }
  return target;
}

// The user's bullet against a sniper target 15 units ahead, in a lane clear of the arena's
// cover. Aimed 0.6 to the side, the bullet crosses the body's snap zone (0.75 wide each side)
// but passes the body (0.4).
TEST_F(Shot, SniperBulletReportsANearMissOnlyWhenItPassesTheTarget) {
  enum class Behind { Nothing, Wall, Drum };
  struct Case {
    const char* name;
    bool sniperLevel;
    float eyeHeight;
    bool aside;
    Behind behind;
    // Reports expected once the flight is over: one when the bullet crossed a snap zone and missed
    // in a sniper level, none for a hit or in a team match.
    int nearMisses;
    bool stopsEarly;  // switched off by a contact well before its second of flight
  };
  const Case cases[] = {
      {"body hit", true, 1.2f, false, Behind::Wall, 0, true},
      {"head hit", true, 2.f, false, Behind::Wall, 0, true},
      {"past the body into a wall", true, 1.2f, true, Behind::Wall, 1, true},
      {"past the body into a drum", true, 1.2f, true, Behind::Drum, 1, true},
      {"past the body into the open", true, 1.2f, true, Behind::Nothing, 1, false},
      {"past the body, team match", false, 1.2f, true, Behind::Wall, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Runs the fixture's own teardown and setup so that each row gets a fresh scene. The mode is
    // set after that and before BuildRig, which needs it in place.
    TearDown();
    SetUp();
    if (c.sniperLevel) {
      GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
      LevelDesigner::CurrentLevelType = "SniperMode";
    }
    BuildRig();
    ASSERT_EQ(GameModeManager::IsSniperMode, c.sniperLevel);
    const float lane = -20.f;
    SniperLevelBotsManager* target = SniperTargetAt({lane, 0.f, 5.f});
    const float side = c.aside ? 0.6f : 0.f;  // across at the target, 15 ahead
    engine::GameObject* drum = nullptr;
    if (c.behind == Behind::Wall)
      BotArenaBuilder::Box("Backstop", {lane, 1.5f, 22.f}, {8.f, 4.f, 0.5f},
                           std::string(Constants::Concrete));
    // The aim drifts 0.6 sideways over the 15 units to the target. The drum is 26 units from the
    // eye, so it stands 0.6 x 26 / 15 = 1.04 to the side, right on the bullet's path.
    if (c.behind == Behind::Drum)
      drum = BotArenaBuilder::Box("Drum", {lane + side * 26.f / 15.f, c.eyeHeight, 16.f},
                                  glm::vec3(1.f), std::string(Constants::Explosive));
    engine::Transform* eye = weapon->transform()->parent();
    eye->SetPosition({lane, c.eyeHeight, -10.f});
    // Turns the view by the angle whose tangent is 0.6 / 15, about 2.3 degrees, so the bullet
    // passes 0.6 beside the target's centre.
    eye->SetEulerAngles({0.f, glm::degrees(std::atan2(side, 15.f)), 0.f});
    RunFrames(1);

    Ostrel::HitFXManager::GetInstance()->objConcreteHitFX->Stop();
    weapon->Fire(true);
    engine::GameObject* bullet = weapon->projectiles[0].get();
    auto* b = bullet->GetComponent<Ostrel::BalisticProjectile>();
    // Stops when the bullet is switched off or is one unit past the target, which stands at z = 5,
    // and so catches the moment between passing it and ending the flight.
    RunUntil([&] { return !bullet->activeSelf() || bullet->transform()->position().z > 6.f; }, 1.f);
    if (c.aside) {
      // Beyond the target and still flying: a miss is only told when the flight ends.
      ASSERT_TRUE(bullet->activeSelf());
      EXPECT_EQ(target->NearMisses, 0);
      // In a sniper level the bullet now carries the pending miss and the target it concerns, and
      // ignores the snap layer for the rest of its flight. In a team match none of this is set.
      EXPECT_EQ(b->_isSniperBulletMissingTarget, c.sniperLevel);
      EXPECT_EQ(b->_missedPlayerForSniper.get(), c.sniperLevel ? target : nullptr);
      EXPECT_EQ(b->_ignoreLayer,
                c.sniperLevel ? Constants::SnapLayer : Constants::IgnoreRaycastLayer);
    }
    RunSeconds(0.5f);
    EXPECT_EQ(bullet->activeSelf(), !c.stopsEarly);
    if (!c.stopsEarly) {
      // With nothing behind the target the bullet is still in the air after half a second, so the
      // miss must not have been told yet.
      EXPECT_EQ(target->NearMisses, 0);
    }
    // Goes past the full second of flight, so that the bullet in the open also ends and reports
    // its miss.
    RunSeconds(0.6f);
    EXPECT_FALSE(bullet->activeSelf());
    EXPECT_EQ(target->NearMisses, c.nearMisses);
    if (drum) {
      EXPECT_FALSE(drum->activeSelf());  // hit on the way, and the miss still counts
    }
    // In a sniper level a plain wall takes no hit effect; elsewhere it does.
    if (c.behind == Behind::Wall && c.aside) {
      EXPECT_EQ(Ostrel::HitFXManager::GetInstance()->objConcreteHitFX->isPlaying(), !c.sniperLevel);
    }
  }
}

}  // namespace
