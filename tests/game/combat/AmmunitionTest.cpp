/*
 * Plays the match rig through whole magazines and checks what each weapon spends, shows and locks.
 * Most tests build the arena, let it settle, switch weapon and wait for it to be ready before they
 * fire, because the sniper is the gun in hand at first. Shots go through the facade and are
 * counted on the soldier, while the display text, reload flag and ledger counters are read back
 * separately. Rifle and sniper shots use up a magazine, whereas pistol shots and grenades come
 * straight off static ledger counters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "combat/AmmoManager.h"
#include "combat/FPSController.h"
#include "combat/MonsterController.h"
#include "combat/PlayerBoyController.h"
#include "combat/PlayerDeadManager.h"
#include "combat/Weapon.h"
#include "combat/WeaponButtonSelectionVisual.h"
#include "combat/WeaponSwitch.h"
#include "core/Constants.h"
#include "core/FetchingAndUpdatingGamestoreMainMenu.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/input/InputDriver.h"
#include "engine/presentation/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"
#include "match/UIManagerGameplay.h"
#include "support/UserRigArena.h"

namespace {

using testing_support::UserRigArena;

class Ammunition : public UserRigArena {
 protected:
  // Holds the trigger frame by frame until `shots` bullets left the gun (or 60 s pass).
  int FireShots(int shots) {
    int start = soldier->TotalBulletsFired;
    // The bound of 3000 frames at 0.02 s each ends the loop when the gun cannot fire, so the
    // result may fall short of the request and callers compare it.
    for (int frame = 0; frame < 3000 && soldier->TotalBulletsFired - start < shots; ++frame) {
      facade->Shoot(true);
      RunFrames(1);
    }
    return soldier->TotalBulletsFired - start;
  }
  std::string Shown() const {
    AmmoManager* ammo = AmmoInHand();
    return ammo && ammo->NoOfBulletsDisplay ? ammo->NoOfBulletsDisplay->text : "<none>";
  }
  int LedgerRifles() const {
    return RemoteValueFetch::ScarBullets + RemoteValueFetch::ScarMagazines +
           RemoteValueFetch::ScarExtraaBullets + RemoteValueFetch::AR15bullets;
  }
};

TEST_F(Ammunition, RifleMagazineEmptiesReloadsAndNeverTouchesTheLedger) {
  Build([](GunCatalogueData& d) { d.Find("Scar")->projectilePoolSize = 30; });
  Settle();
  loadout->SwitchToRifle();
  RunSeconds(0.2f);
  AmmoManager* ammo = AmmoInHand();
  ASSERT_NE(ammo, nullptr);
  EXPECT_EQ(ammo->MaxAmmo, 30);
  EXPECT_EQ(Shown(), "30");
  // Taken before the first shot and compared after two full magazines, so neither the 60 shots nor
  // the reload between them may change the sum.
  int ledger = LedgerRifles();

  EXPECT_EQ(FireShots(30), 30);
  EXPECT_EQ(ammo->_currentNoOfAmmo, 0);
  EXPECT_EQ(Shown(), "0");
  Ostrel::Weapon* rifle = InHand();
  EXPECT_TRUE(rifle->reloading);
  EXPECT_FALSE(hud->ReloadButton->interactable);
  int fired = soldier->TotalBulletsFired;
  facade->Shoot(true);  // nothing while reloading
  RunFrames(1);
  EXPECT_EQ(soldier->TotalBulletsFired, fired);

  RunSeconds(rifle->ReloadAnimationDuration);
  EXPECT_FALSE(rifle->reloading);
  EXPECT_TRUE(hud->ReloadButton->interactable);
  EXPECT_EQ(Shown(), "30");
  EXPECT_EQ(FireShots(30), 30);
  EXPECT_EQ(LedgerRifles(), ledger);
}

// Every gun's magazine is its own, whichever gun was in hand when its ammunition woke.
TEST_F(Ammunition, EachGunHasItsOwnMagazine) {
  Build();
  Settle();
  EXPECT_EQ(AmmoInHand()->MaxAmmo, 10);  // the sniper
  loadout->SwitchToRifle();
  RunSeconds(0.2f);
  EXPECT_EQ(AmmoInHand()->MaxAmmo, 20);
  EXPECT_EQ(hud->RifleSelectionButton->NumberOfBullets->text, "20");
  EXPECT_EQ(hud->SniperSelectionButton->NumberOfBullets->text, "10");
}

TEST_F(Ammunition, TeamSniperScopeAndAnEmptyMagazineLeavesItFirst) {
  Build();
  Settle();
  auto* dead = PlayerDeadManager::GetInstance();
  // The grenade button starts on and the shoot button off, the reverse of what aiming must
  // produce, so both checks below need a real change.
  dead->GrenadeButton->SetActive(true);
  game->WeaponCamera = engine::GameObject::Create("WeaponCamera")->AddComponent<engine::Camera>();
  facade->ShootButton->gameObject()->SetActive(false);

  facade->Aim();
  Ostrel::Weapon* sniper = InHand();
  ASSERT_TRUE(sniper->_isAiming);
  EXPECT_TRUE(Ostrel::FPSController::ISSniperAiming);
  EXPECT_TRUE(GameManager::IsUsingScope);
  EXPECT_FLOAT_EQ(hud->SniperZoomSlider->value(), hud->SniperZoomSlider->maxValue() / 1.5f);
  EXPECT_FALSE(game->WeaponCamera->enabled());
  EXPECT_FALSE(dead->GrenadeButton->activeSelf());
  EXPECT_TRUE(facade->ShootButton->gameObject()->activeSelf());

  // The tenth shot empties the sniper's magazine of 10, which must both close the scope and begin
  // the reload.
  EXPECT_EQ(FireShots(10), 10);
  EXPECT_FALSE(sniper->_isAiming);
  EXPECT_FALSE(Ostrel::FPSController::ISSniperAiming);
  EXPECT_TRUE(game->WeaponCamera->enabled());
  EXPECT_TRUE(dead->GrenadeButton->activeSelf()) << "the grenade button's earlier state";
  EXPECT_TRUE(sniper->reloading);
}

TEST_F(Ammunition, SwitchingAwayMidReloadRestartsItOnReturn) {
  Build();
  Settle();
  loadout->SwitchToRifle();
  RunSeconds(1.6f);
  Ostrel::Weapon* rifle = InHand();
  facade->ReloadGun();
  EXPECT_TRUE(rifle->reloading);
  RunSeconds(0.5f);
  loadout->SwitchToPistol();
  // Longer than a full reload, so one that kept running in the holster would have finished by now.
  RunSeconds(rifle->ReloadAnimationDuration + 1.f);
  EXPECT_TRUE(rifle->reloading) << "the cut-off reload never finished";
  loadout->SwitchToRifle();
  RunSeconds(0.1f);
  // No shot was fired from the full magazine of 20, yet the count reads 0 until the restarted
  // reload ends.
  EXPECT_EQ(Shown(), "0");
  // With the 0.1 s above this makes exactly one reload duration since the switch back; the restart
  // begins slightly later, so it ends only within the next 0.2 s.
  RunSeconds(rifle->ReloadAnimationDuration - 0.1f);
  EXPECT_TRUE(rifle->reloading) << "restarted in full";
  RunSeconds(0.2f);
  EXPECT_FALSE(rifle->reloading);
  EXPECT_EQ(Shown(), "20");
}

TEST_F(Ammunition, PistolDrawsFromTheLedgerBelowZero) {
  Build();
  Settle();
  loadout->SwitchToPistol();
  RunSeconds(1.6f);
  // Set after the switch, so the pistol must read the counter when it fires and not keep a copy
  // from when it was drawn.
  RemoteValueFetch::PistolBullets = 1;
  EXPECT_EQ(FireShots(1), 1);
  EXPECT_EQ(RemoteValueFetch::PistolBullets, 0);
  EXPECT_EQ(Shown(), "0");
  Ostrel::Weapon* pistol = InHand();
  EXPECT_TRUE(pistol->reloading);
  RunSeconds(pistol->ReloadAnimationDuration + 0.1f);
  EXPECT_FALSE(pistol->reloading);
  // The reload adds nothing to the ledger: the pistol still fires at 0, goes to -1 and has to
  // reload again.
  EXPECT_EQ(FireShots(1), 1);
  EXPECT_EQ(RemoteValueFetch::PistolBullets, -1);
  EXPECT_TRUE(pistol->reloading);
}

TEST_F(Ammunition, GrenadeHandsSpendAndSaveTheLastGrenade) {
  Build();
  hud->GrenadeTrajectoryLine = engine::GameObject::Create("Trajectory");
  RemoteValueFetch::GrenadesNumber = 1;
  Settle();
  loadout->SwitchToGrenade();
  EXPECT_TRUE(hud->GrenadeTrajectoryLine->activeSelf());
  RunSeconds(1.6f);
  EXPECT_EQ(Shown(), "X1");
  facade->Shoot(true);
  EXPECT_EQ(RemoteValueFetch::GrenadesNumber, 0);
  EXPECT_EQ(Shown(), "X0");
  EXPECT_EQ(soldier->TotalGrenadeFired, 1);
  EXPECT_FALSE(hud->GrenadeTrajectoryLine->activeSelf());
  bool saved = false;
  // The flag stays false if no grenade record exists, so this also proves that the spent count of
  // 0 reached the store.
  for (const PurchaseRecord& r : store->Records())
    if (r.AssetId == Constants::GrenadesNumberIndex) saved = r.PurchaseCount == 0;
  EXPECT_TRUE(saved);
}

TEST_F(Ammunition, GrenadeButtonCountsAtThePressAndLocksTheGunsForASecond) {
  Build();
  RemoteValueFetch::GrenadesNumber = 1;
  Settle();
  glm::vec2 button = CentreOf("GrenadeThrowButton");
  engine::InputDriver::Tap(0, button);
  // Steps of 0.01 s stop at the frame that counts the grenade, which lets the one-second lock be
  // timed from there: still on after 0.98 s, off after 1.01 s.
  for (int i = 0; i < 5 && RemoteValueFetch::GrenadesNumber == 1; ++i) RunFrames(1, 0.01f);
  ASSERT_EQ(RemoteValueFetch::GrenadesNumber, 0);
  EXPECT_EQ(facade->GrenadeNumber->text, "X0");
  for (auto& b : loadout->WeaponButtons) EXPECT_FALSE(b->interactable);
  EXPECT_FALSE(loadout->GrenadeThrowButton->interactable);
  RunSeconds(0.98f, 0.01f);
  EXPECT_FALSE(loadout->WeaponButtons[0]->interactable);
  RunSeconds(0.03f, 0.01f);
  for (auto& b : loadout->WeaponButtons) EXPECT_TRUE(b->interactable);
  EXPECT_TRUE(loadout->GrenadeThrowButton->interactable);

  // With none left a second press must neither take the count to -1 nor lock the guns, unlike the
  // pistol, which may go below zero.
  engine::InputDriver::Tap(1, button);
  RunFrames(4);
  EXPECT_EQ(RemoteValueFetch::GrenadesNumber, 0);
  EXPECT_EQ(facade->GrenadeNumber->text, "X0");
  EXPECT_TRUE(loadout->WeaponButtons[0]->interactable) << "no second lock";
}

}  // namespace
