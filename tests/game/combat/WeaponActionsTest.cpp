#include <gtest/gtest.h>

#include "combat/AmmoManager.h"
#include "combat/AutoShootManager.h"
#include "combat/ObjectHealth.h"
#include "combat/Weapon.h"
#include "combat/WeaponManager.h"
#include "combat/WeaponSwitch.h"
#include "core/Constants.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/presentation/Camera.h"
#include "engine/ui/Button.h"
#include "match/GameManager.h"
#include "match/UIManagerGameplay.h"
#include "support/BotArena.h"

namespace {

using testing_support::BotArena;
using testing_support::BotArenaBuilder;

// The user's view at (0, 1.5, -10) looking north with one gun of `settings` under a gun rack.
class WeaponActions : public BotArena {
 protected:
  Ostrel::Weapon* Rig(std::shared_ptr<Ostrel::WeaponSettingSO> settings) {
    Build();
    game = GameManager::GetInstance();
    engine::GameObject* view = engine::GameObject::Create("Camera");
    view->SetTag("MainCamera");
    cam = view->AddComponent<engine::Camera>();
    cam->fieldOfView = 60.f;
    view->transform()->SetPosition({0.f, 1.5f, -10.f});
    rack = view->AddComponent<Ostrel::WeaponManager>();
    rack->scopeImage = engine::GameObject::Create("ScopeOverlay");
    rack->scopeImage->SetActive(false);
    engine::GameObject* gun = engine::GameObject::Create("Gun", view->transform());
    gun->SetActive(false);
    auto* weapon = gun->AddComponent<Ostrel::Weapon>();
    weapon->weaponSetting = std::move(settings);
    gun->SetActive(true);
    RunFrames(2);
    return weapon;
  }

  GameManager* game = nullptr;
  engine::Camera* cam = nullptr;
  Ostrel::WeaponManager* rack = nullptr;
};

// Blows come at most every meleeAttackRate, land meleeHitTime later, and wear down only what
// lies within reach.
TEST_F(WeaponActions, MeleeRateReachAndDamage) {
  auto knife = std::make_shared<Ostrel::WeaponSettingSO>();
  knife->weaponName = "Knife";
  knife->weaponType = Ostrel::WeaponType::Melee;
  knife->meleeAttackDistance = 2.f;
  knife->meleeAttackRate = 0.4f;
  knife->meleeDamagePoints = 25;
  knife->meleeHitTime = 0.1f;
  Ostrel::Weapon* weapon = Rig(knife);
  engine::GameObject* near =
      BotArenaBuilder::Box("Crate", {0.f, 1.5f, -8.5f}, glm::vec3(1.f), "Untagged");
  auto* crate = near->AddComponent<Ostrel::ObjectHealth>();
  crate->health = 100.f;

  int blows = 0;
  float last = weapon->nextFireTime;
  for (int i = 0; i < 50; ++i) {  // held for one second
    weapon->Fire(true);
    if (weapon->nextFireTime != last) ++blows;
    last = weapon->nextFireTime;
    if (i == 0) {
      EXPECT_EQ(crate->health, 100.f);  // the blow lands later
    }
    RunFrames(1);
  }
  EXPECT_EQ(blows, 3);  // at 0, 0.4 and 0.8 s
  RunSeconds(0.2f);
  EXPECT_EQ(crate->health, 25.f);

  // Out of reach: three units away.
  near->transform()->SetPosition({0.f, 1.5f, -7.f});
  RunSeconds(0.5f);
  weapon->Fire(true);
  RunSeconds(0.2f);
  EXPECT_EQ(crate->health, 25.f);

  // Switching guns drops a blow still on its way.
  near->transform()->SetPosition({0.f, 1.5f, -8.5f});
  RunSeconds(0.5f);
  weapon->Fire(true);
  weapon->gameObject()->SetActive(false);
  weapon->gameObject()->SetActive(true);
  RunSeconds(0.2f);
  EXPECT_EQ(crate->health, 25.f);
}

// Fire starts a throw only with grenades left and only one at a time; the release hands a new
// grenade over, and the last one leaves the hand empty.
TEST_F(WeaponActions, GrenadeThrowAndRelease) {
  auto grenade = std::make_shared<Ostrel::WeaponSettingSO>();
  grenade->weaponName = "Grenade";
  grenade->weaponType = Ostrel::WeaponType::Grenade;
  Ostrel::Weapon* weapon = Rig(grenade);
  auto* hud = UIManagerGameplay::GetInstance();
  hud->GrenadeTrajectoryLine = engine::GameObject::Create("Trajectory");
  engine::GameObject* switcher = engine::GameObject::Create("Switch");
  auto* weapons = switcher->AddComponent<WeaponSwitch>();
  for (int i = 0; i < 4; ++i)
    weapons->WeaponButtons.emplace_back(
        engine::GameObject::Create("Button" + std::to_string(i))->AddComponent<engine::Button>());
  weapons->Weapons.emplace_back(weapon->gameObject());
  weapons->CurrentWeaponIndex = 0;
  auto* ammo = weapon->gameObject()->AddComponent<AmmoManager>();
  ammo->GrenadeObjectInHand = engine::GameObject::Create("InHand");
  game->GrenadePrefab = {"ThrownGrenade", [](engine::GameObject&) {}};
  game->Player->transform()->SetPosition({3.f, 0.f, -4.f});
  cam->transform()->SetEulerAngles({0.f, 90.f, 0.f});

  RemoteValueFetch::GrenadesNumber = 1;
  weapon->Fire(true);
  EXPECT_TRUE(weapon->isThrowingGrenade);
  EXPECT_FALSE(hud->GrenadeTrajectoryLine->activeSelf());
  EXPECT_EQ(engine::GameObject::Find("ThrownGrenade(Clone)"), nullptr);  // thrown at the release
  RemoteValueFetch::GrenadesNumber = 0;  // the ammunition counts the throw
  weapon->ThrowGrenade();
  engine::GameObject* thrown = engine::GameObject::Find("ThrownGrenade(Clone)");
  ASSERT_NE(thrown, nullptr);
  EXPECT_EQ(thrown->transform()->position(), glm::vec3(3.f, 0.f, -4.f));
  EXPECT_NEAR(thrown->transform()->eulerAngles().y, 90.f, 1e-3f);
  EXPECT_FALSE(weapon->isThrowingGrenade);
  EXPECT_FALSE(ammo->GrenadeObjectInHand->activeSelf());
  EXPECT_TRUE(weapons->WeaponButtons[3]->interactable);
  weapon->Fire(true);
  EXPECT_FALSE(weapon->isThrowingGrenade);
  EXPECT_FALSE(weapons->WeaponButtons[3]->interactable);
  EXPECT_TRUE(weapons->WeaponButtons[2]->interactable);
}

// A throw in progress ignores fire; the hand keeps its grenade while some remain.
TEST_F(WeaponActions, GrenadeInHandStaysWhileSomeRemain) {
  auto grenade = std::make_shared<Ostrel::WeaponSettingSO>();
  grenade->weaponType = Ostrel::WeaponType::Grenade;
  Ostrel::Weapon* weapon = Rig(grenade);
  engine::GameObject* switcher = engine::GameObject::Create("Switch");
  auto* weapons = switcher->AddComponent<WeaponSwitch>();
  weapons->Weapons.emplace_back(weapon->gameObject());
  weapons->CurrentWeaponIndex = 0;
  auto* ammo = weapon->gameObject()->AddComponent<AmmoManager>();
  ammo->GrenadeObjectInHand = engine::GameObject::Create("InHand");
  RemoteValueFetch::GrenadesNumber = 3;
  weapon->Fire(true);
  weapon->isThrowingGrenade = true;
  UIManagerGameplay::GetInstance()->GrenadeTrajectoryLine = engine::GameObject::Create("Line");
  weapon->Fire(true);  // mid-throw: the line stays
  EXPECT_TRUE(UIManagerGameplay::GetInstance()->GrenadeTrajectoryLine->activeSelf());
  weapon->ThrowGrenade();  // no grenade template: nothing thrown, the throw still ends
  EXPECT_FALSE(weapon->isThrowingGrenade);
  EXPECT_TRUE(ammo->GrenadeObjectInHand->activeSelf());
}

// Aiming the sniper rifle shows the zoom slider and stops the snap; the scope view follows
// once the activation timer runs out; the zoom value is the scope's field of view.
TEST_F(WeaponActions, ScopeAndZoom) {
  auto rifle = std::make_shared<Ostrel::WeaponSettingSO>();
  rifle->weaponName = "Sniper";
  rifle->weaponType = Ostrel::WeaponType::SniperGun;
  rifle->canUseScope = true;
  rifle->scopeFOV = 20.f;
  rifle->scopeSensitivityX = 0.3f;
  rifle->scopeSensitivityY = 0.2f;
  Ostrel::Weapon* weapon = Rig(rifle);
  weapon->scopeTimer = 0.5f;
  weapon->normalSensX = weapon->normalSensY = 1.f;
  auto* snap = engine::GameObject::Create("Snap")->AddComponent<AutoShootManager>();
  auto* hud = UIManagerGameplay::GetInstance();
  game->_currentWeapon = std::string(Constants::WeaponTypeSniper);
  RunFrames(1);

  weapon->AimButtonPressed();
  EXPECT_TRUE(weapon->IsAiming());
  EXPECT_TRUE(GameManager::IsUsingScope);
  EXPECT_FALSE(snap->ToSnap);
  EXPECT_TRUE(hud->ZoomSliderShown);
  RunSeconds(0.4f);
  EXPECT_EQ(cam->fieldOfView, 60.f);
  EXPECT_FALSE(rack->scopeImage->activeSelf());
  RunSeconds(0.15f);
  EXPECT_EQ(cam->fieldOfView, 20.f);
  EXPECT_TRUE(rack->scopeImage->activeSelf());
  EXPECT_EQ(weapon->currentSensX, 0.3f);
  EXPECT_EQ(weapon->currentSensY, 0.2f);
  weapon->SetScopeFOVValue(35.f);
  RunFrames(1);
  EXPECT_EQ(cam->fieldOfView, 35.f);
  EXPECT_EQ(weapon->GetScopeFOV(), 35.f);

  weapon->AimButtonPressed();
  RunFrames(1);
  EXPECT_FALSE(GameManager::IsUsingScope);
  EXPECT_TRUE(snap->ToSnap);
  EXPECT_FALSE(hud->ZoomSliderShown);
  EXPECT_EQ(cam->fieldOfView, 60.f);
  EXPECT_FALSE(rack->scopeImage->activeSelf());
  EXPECT_EQ(weapon->currentSensX, 1.f);

  // Another gun aims without the scope slider.
  game->_currentWeapon = std::string("RifleGun");
  weapon->AimButtonPressed();
  EXPECT_FALSE(GameManager::IsUsingScope);
  EXPECT_FALSE(hud->ZoomSliderShown);
  EXPECT_TRUE(snap->ToSnap);
}

}  // namespace

namespace {

// A shot not from the shoot control snaps through the auto-shoot manager alive now: the one
// held is dropped once it is gone and the next one is found.
TEST_F(WeaponActions, AnAutoShotSnapsThroughTheLiveManager) {
  auto settings = std::make_shared<Ostrel::WeaponSettingSO>();
  settings->weaponName = "Rifle";
  settings->weaponType = Ostrel::WeaponType::RifleGun;
  settings->fireRate = 0.1f;
  Ostrel::Weapon* weapon = Rig(settings);
  const glm::quat leaning = engine::Quaternion::Euler(0.f, 0.f, 20.f);
  auto manager = [&](const char* name) {
    auto* snap = engine::GameObject::Create(name)->AddComponent<AutoShootManager>();
    snap->LeanControllerTransform = engine::GameObject::Create("Lean")->transform();
    snap->LeanControllerTransform->SetLocalRotation(leaning);
    return snap;
  };
  const auto upright = [](AutoShootManager* snap) {
    return engine::Quaternion::Angle(snap->LeanControllerTransform->localRotation(),
                                     glm::quat(1.f, 0.f, 0.f, 0.f)) < 1e-3f;
  };
  AutoShootManager* first = manager("Snap1");
  RunFrames(1);
  AutoShootManager::IsSnapping = true;
  weapon->Fire(false);
  EXPECT_TRUE(upright(first));

  engine::Destroy(first->gameObject());
  RunFrames(1);
  AutoShootManager* second = manager("Snap2");
  RunSeconds(0.2f);
  AutoShootManager::IsSnapping = true;
  weapon->Fire(false);
  EXPECT_TRUE(upright(second));
  // A shot from the shoot control does not snap.
  second->LeanControllerTransform->SetLocalRotation(leaning);
  RunSeconds(0.2f);
  AutoShootManager::IsSnapping = true;
  weapon->Fire(true);
  EXPECT_FALSE(upright(second));
}

}  // namespace
