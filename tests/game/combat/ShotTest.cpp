#include <gtest/gtest.h>

#include "combat/BalisticProjectile.h"
#include "combat/HitFXManager.h"
#include "combat/Weapon.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/ParticleSystem.h"
#include "match/GameManager.h"
#include "support/BotArena.h"

namespace {

using testing_support::BotArena;
using testing_support::BotArenaBuilder;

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
    settings->projectilePoolSize = 1;
    settings->bulletInitialVelocity = 360.f;
    engine::GameObject* gun = engine::GameObject::Create("Gun", view->transform());
    gun->SetActive(false);
    weapon = gun->AddComponent<Ostrel::Weapon>();
    weapon->weaponSetting = settings;
    gun->SetActive(true);
    RunFrames(2);
  }

  int HeldFire(float seconds) {
    int shots = 0;
    float last = weapon->nextFireTime;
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
  EXPECT_GE(shots, 10);
  EXPECT_LE(shots, 11);
  weapon->ReloadBegin();
  EXPECT_EQ(HeldFire(0.5f), 0);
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
  EXPECT_EQ(foe->MainHealth, 100);
}

TEST_F(Shot, BulletStopsAtAThinWallAndAReusedBulletFliesAfresh) {
  BuildRig();
  MonsterController* foe = AddBot("Foe", std::string(Constants::OpponentsTeam));
  RunSeconds(2.5f);  // placed on its route by now
  foe->transform()->SetPosition({0.f, 0.f, 5.f});
  foe->ThisAgent->SetEnabled(false);
  foe->MainHealth = 100;
  BotArenaBuilder::Box("Sheet", {0.f, 1.5f, 0.f}, {4.f, 4.f, 0.05f},
                       std::string(Constants::Concrete));
  weapon->Fire(true);
  RunFrames(10);
  auto* fx = Ostrel::HitFXManager::GetInstance()->objConcreteHitFX.get();
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_NEAR(fx->transform()->position().z, -0.025f, 0.01f);
  EXPECT_EQ(foe->MainHealth, 100);

  // A pool of one: the second shot takes the bullet still flying from the first.
  engine::GameObject* bullet = weapon->projectiles[0].get();
  auto* b = bullet->GetComponent<Ostrel::BalisticProjectile>();
  RunSeconds(0.2f);
  weapon->Fire(true);
  RunFrames(1);
  weapon->transform()->parent()->SetEulerAngles({0.f, 90.f, 0.f});  // now looking east
  RunSeconds(0.12f);
  weapon->Fire(true);
  EXPECT_TRUE(bullet->activeSelf());
  EXPECT_FLOAT_EQ(b->time, 0.f);
  EXPECT_EQ(b->lastPosition, glm::vec3(0.f, 1.5f, -10.f));
  RunFrames(3);
  EXPECT_GT(bullet->transform()->position().x, 1.f);  // east, not north
  EXPECT_NEAR(bullet->transform()->position().z, -10.f, 0.1f);
}

}  // namespace
