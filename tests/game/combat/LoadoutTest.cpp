/*
 * Tests which guns the user carries and what switching between them does. Build sets up the user's
 * rig, and static state such as the game mode or the level has to be chosen before it where a test
 * needs a particular loadout. A switch works in steps: index, bullet power and weapon name change
 * at once and shooting is locked, the gun appears a tenth of a second later, and the shoot button
 * returns later still. The tests move the clock between these steps to see each one alone.
 */
#include <gtest/gtest.h>

#include "combat/AmmoManager.h"
#include "combat/AutoShootManager.h"
#include "combat/FPSController.h"
#include "combat/MonsterController.h"
#include "combat/PlayerBoyController.h"
#include "combat/Weapon.h"
#include "combat/WeaponSwitch.h"
#include "core/Constants.h"
#include "core/FetchingAndUpdatingGamestoreMainMenu.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/presentation/Camera.h"
#include "engine/ui/Button.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "support/UserRigArena.h"

namespace {

using testing_support::UserRigArena;

class Loadout : public UserRigArena {};

// Gives an empty name for a missing object, weapon or setting, so a wrong loadout fails the
// comparison instead of crashing the test.
std::string NameOf(engine::GameObject* g) {
  auto* w = g ? g->GetComponent<Ostrel::Weapon>() : nullptr;
  return w && w->weaponSetting ? w->weaponSetting->weaponName : "";
}

TEST_F(Loadout, TeamMatchStartsWithTheSniperShownAfterATenth) {
  Build([](GunCatalogueData& d) { d.Find("Sniper")->BulletPowerVal = 55; });
  RunFrames(1);
  ASSERT_EQ(loadout->Weapons.size(), 4u);
  EXPECT_EQ(NameOf(loadout->Weapons[0].get()), "Pistol");
  EXPECT_EQ(NameOf(loadout->Weapons[1].get()), "Scar");
  EXPECT_EQ(NameOf(loadout->Weapons[2].get()), "Sniper");
  EXPECT_EQ(NameOf(loadout->Weapons[3].get()), "GrenadeHands");
  EXPECT_EQ(loadout->CurrentWeaponIndex, 2);
  EXPECT_EQ(loadout->_grenadeIndexInAllWeapons, 3);
  EXPECT_EQ(game->_bulletPowerValue, 99);  // trunc(55 x 1.8) in single precision
  EXPECT_EQ(game->_currentWeapon, "SniperGun");
  EXPECT_FALSE(AutoShootManager::ToShoot);
  EXPECT_TRUE(WeaponSwitch::SwitchingWeapon);
  // Before the tenth has passed the index already names the sniper, but no gun object is in hand.
  EXPECT_EQ(game->CurrentWeaponGameObject.get(), nullptr);

  RunSeconds(0.1f);
  EXPECT_FALSE(WeaponSwitch::SwitchingWeapon);
  EXPECT_EQ(game->CurrentWeaponGameObject.get(), loadout->Weapons[2].get());
  EXPECT_EQ(loadout->CurrentGun.get(), loadout->Weapons[2].get());
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(loadout->Weapons[static_cast<std::size_t>(i)]->activeSelf(), i == 2) << i;
  EXPECT_FLOAT_EQ(engine::Camera::main()->nearClipPlane, 0.15f);
  EXPECT_FLOAT_EQ(engine::Camera::main()->farClipPlane, 700.f);
  EXPECT_TRUE(AutoShootManager::ToShoot);

  // The shoot button comes back 1.5 s after the switch.
  EXPECT_FALSE(facade->ShootButton->interactable);
  // Together with the first tenth this is 1.45 s, just before the button returns; the next tenth
  // makes 1.55 s.
  RunSeconds(1.35f);
  EXPECT_FALSE(facade->ShootButton->interactable);
  RunSeconds(0.1f);
  EXPECT_TRUE(facade->ShootButton->interactable);

  // The index in hand again: nothing at all.
  AutoShootManager::ToShoot = true;
  loadout->SwitchToSniper();
  EXPECT_FALSE(loadout->IsInvoking("ShowWeapon"));
  EXPECT_TRUE(AutoShootManager::ToShoot);
}

TEST_F(Loadout, SwitchLocksShootingAndShowsTheGunLater) {
  Build();
  Settle();
  loadout->SwitchToRifle();
  EXPECT_FALSE(AutoShootManager::ToShoot);
  EXPECT_EQ(loadout->CurrentWeaponIndex, 1);
  EXPECT_EQ(game->_currentWeapon, "RifleGun");
  EXPECT_EQ(game->CurrentWeaponGameObject.get(), loadout->Weapons[2].get());  // not yet
  RunSeconds(0.1f);
  EXPECT_EQ(game->CurrentWeaponGameObject.get(), loadout->Weapons[1].get());
  EXPECT_TRUE(loadout->Weapons[1]->activeSelf());
  EXPECT_FALSE(loadout->Weapons[2]->activeSelf());
  // Shooting is allowed again only when the new gun is the one shown, so no shot can come from the
  // old gun under the new index.
  EXPECT_TRUE(AutoShootManager::ToShoot);
  // Indices outside the loadout change nothing.
  loadout->SwitchWeapon(7);
  loadout->SwitchWeapon(-1);
  loadout->NextWeapon(5);
  EXPECT_EQ(loadout->CurrentWeaponIndex, 1);
  loadout->NextWeapon(1);
  EXPECT_EQ(loadout->CurrentWeaponIndex, 2);
}

TEST_F(Loadout, CampaignRifleLevelHoldsTheRifleAndTheHands) {
  GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  LevelDesigner::CurrentLevelType = "Hostess";
  // Must be set before Build, which uses the level's gun to decide what the user carries.
  extraScene = [] {
    auto* level = engine::GameObject::Create("Level")->AddComponent<LevelDetailsForCampaign>();
    level->GunForThisLevel = LevelDetailsForCampaign::Gun::Rifle;
    LevelDesigner::CurrentLevelDetails = level;
  };
  Build();
  Settle();
  ASSERT_EQ(loadout->Weapons.size(), 2u);
  EXPECT_EQ(NameOf(loadout->Weapons[0].get()), "Scar");
  EXPECT_EQ(NameOf(loadout->Weapons[1].get()), "GrenadeHands");
  EXPECT_EQ(loadout->CurrentWeaponIndex, 0);
  loadout->SwitchToGrenade();
  EXPECT_EQ(loadout->CurrentWeaponIndex, 1);
  loadout->SwitchToSniper();  // [level gun, hands]: the sniper button means the level gun
  EXPECT_EQ(loadout->CurrentWeaponIndex, 0);
  // Goes back to the hands first; otherwise the rifle button would find its gun already in hand
  // and prove nothing.
  loadout->SwitchToGrenade();
  loadout->SwitchToRifle();
  EXPECT_EQ(loadout->CurrentWeaponIndex, 0);
}

// The player's arsenal choice (a gun id) survives switching and a grenade throw's save.
TEST_F(Loadout, SwitchingLeavesTheChosenGunAlone) {
  Build();
  // A gun id from the arsenal, not a position in the loadout. Switching moves only
  // CurrentWeaponIndex and must never write that position here.
  RemoteValueFetch::DefaultGunIndex = Constants::AR15GunIndex;
  RemoteValueFetch::GrenadesNumber = 2;
  Settle();
  loadout->SwitchToPistol();
  RunSeconds(0.2f);
  loadout->SwitchToGrenade();
  // Waits longer than the 1.5 s for which a switch blocks the shoot button.
  RunSeconds(1.6f);
  facade->Shoot(true);  // the hands throw: the ledger is saved
  EXPECT_EQ(RemoteValueFetch::GrenadesNumber, 1);
  EXPECT_EQ(RemoteValueFetch::DefaultGunIndex, Constants::AR15GunIndex);
  // The throw saves the ledger, so the store is checked too: an index written over the id would
  // show up there.
  EXPECT_EQ(store->CurrentDefaultGunId, Constants::AR15GunIndex);
}

// With nothing in hand every button is a no-op, and no grenade is spent.
TEST_F(Loadout, NothingInHandDoesNothing) {
  Build({}, false);
  RunFrames(2);
  // The starting index 2 does not exist in a list of one, so no switch took place and there is no
  // current weapon.
  ASSERT_EQ(loadout->Weapons.size(), 1u);  // only the hands, and index 2 never switched
  EXPECT_EQ(loadout->GetCurrentWeaponObject(), nullptr);
  RemoteValueFetch::GrenadesNumber = 3;
  facade->Shoot(true);
  facade->Aim();
  facade->ReloadGun();
  facade->ThrowGrenade();
  RunSeconds(1.f);
  EXPECT_EQ(RemoteValueFetch::GrenadesNumber, 3);
  EXPECT_EQ(soldier->TotalBulletsFired, 0);
  // The throw button must not be left waiting for a throw that never happened.
  EXPECT_TRUE(loadout->GrenadeThrowButton->interactable);
}

}  // namespace
