/*
 * Tests the gun catalogue from its data file to the gun in use. GunCatalogueData::Load reads the
 * guns and Apply puts them on a NewGunsUnlockDetails component, which sorts them by WeaponIndex,
 * splits them by kind and picks the gun in use of each kind, from Prefs or else the highest. These
 * picks are static indexes, shared by the getters, by SetCurrentUsingWeapon and by the upgrade
 * check. The remaining tests cover the figures shown for a gun and the comparison with the gun a
 * level recommends.
 */
#include <algorithm>

#include "core/GunCatalogueData.h"
#include "core/GunUpgradeDetail.h"
#include "core/GunsDetailsArsenalPanel.h"
#include "core/NewGunsUnlockDetails.h"
#include "match/LevelDesigner.h"
#include "support/EngineFixture.h"

namespace {

using N = NewGunsUnlockDetails;
using Ostrel::WeaponType;

// The component that Build returns belongs to the loaded scene, so a test that builds again must
// go on with the new pointer.
class GunCatalogue : public testing_support::EngineFixture {
 protected:
  // The catalogue as the scene builds it, with the authored guns listed in `order`.
  N* Build(const std::vector<int>& order = {}) {
    GunCatalogueData data = GunCatalogueData::Load();
    if (!order.empty()) {
      std::vector<GunTemplate> shuffled;
      // The numbers in `order` are positions in the loaded list. They are not checked, so each
      // must be below the number of guns, and a position left out drops that gun.
      for (int i : order) shuffled.push_back(data.guns[static_cast<std::size_t>(i)]);
      data.guns = shuffled;
    }
    // The guns are applied while the scene is being built, so they are in place by the time
    // LoadScene returns.
    LoadScene("arsenal", [data](engine::Scene&) {
      data.Apply(*engine::GameObject::Create("Catalogue")->AddComponent<N>());
    });
    return N::GetInstance();
  }
  static std::vector<std::string> Names(const std::vector<GunTemplate>& guns) {
    std::vector<std::string> out;
    for (const auto& g : guns) out.push_back(g.weaponSetting->weaponName);
    return out;
  }
};

TEST_F(GunCatalogue, SortsAuthoredGunsAndSplitsThemByKind) {
  N* catalogue = Build({7, 3, 0, 5, 1, 6, 2, 4});  // authored out of order
  ASSERT_NE(catalogue, nullptr);
  EXPECT_EQ(Names(catalogue->AllGuns),
            (std::vector<std::string>{"Pistol", "Scar", "AR15", "Sniper", "Revolver", "AK47", "M4",
                                      "Barrett"}));
  for (std::size_t i = 0; i < catalogue->AllGuns.size(); ++i)
    EXPECT_EQ(catalogue->AllGuns[i].weaponSetting->WeaponIndex, static_cast<int>(i));
  EXPECT_EQ(Names(catalogue->Pistols), (std::vector<std::string>{"Pistol", "Revolver"}));
  EXPECT_EQ(Names(catalogue->Rifles), (std::vector<std::string>{"Scar", "AR15", "AK47", "M4"}));
  EXPECT_EQ(Names(catalogue->Snipers), (std::vector<std::string>{"Sniper", "Barrett"}));
  // A fresh install uses the highest gun of each kind.
  EXPECT_EQ(N::CurrentUsingPistolIndex, 4);
  // The indexes count within AllGuns and not within the list of one kind: 6 is the M4, which is
  // only the fourth rifle.
  EXPECT_EQ(N::CurrentUsingRifleIndex, 6);
  EXPECT_EQ(N::CurrentUsingSniperIndex, 7);
  EXPECT_EQ(N::MaxUnlcokedSniperIndex, 7);
  EXPECT_EQ(catalogue->GetCurrentUsingRifle()->weaponSetting->weaponName, "M4");
  // The three default guns are marked unlocked; every catalogue gun counts as owned.
  EXPECT_EQ(engine::Prefs::GetInt("hasPistolunlocked"), 1);
  EXPECT_EQ(engine::Prefs::GetInt("hasScarunlocked"), 1);
  EXPECT_EQ(engine::Prefs::GetInt("hasSniperunlocked"), 1);
  EXPECT_TRUE(catalogue->CheckIfGunUnlocked("Barrett"));
  // The Crossbow is in no catalogue, so it counts as locked until NewGunUnlocked is called for it.
  EXPECT_FALSE(catalogue->CheckIfGunUnlocked("Crossbow"));
  catalogue->NewGunUnlocked("Crossbow", false);
  EXPECT_TRUE(catalogue->CheckIfGunUnlocked("Crossbow"));
}

TEST_F(GunCatalogue, ChoosingAGunStoresItsKindsIndexOnly) {
  N* catalogue = Build();
  catalogue->SetCurrentUsingWeapon(*catalogue->AllGuns[3].weaponSetting);  // Sniper
  EXPECT_EQ(engine::Prefs::GetInt("currentsniperprefs", -1), 3);
  EXPECT_EQ(N::CurrentUsingSniperIndex, 3);
  EXPECT_EQ(N::CurrentUsingRifleIndex, 6);
  EXPECT_EQ(N::CampaignModeCurrentUsingWeaponIndex, 3);

  // A melee weapon belongs to none of the three kinds, so only the campaign index takes the 9 and
  // the sniper stays at 3.
  Ostrel::WeaponSettingSO knife;
  knife.weaponType = WeaponType::Melee;
  knife.WeaponIndex = 9;
  catalogue->SetCurrentUsingWeapon(knife);
  EXPECT_EQ(N::CampaignModeCurrentUsingWeaponIndex, 9);
  EXPECT_EQ(N::CurrentUsingSniperIndex, 3);
  // A rifle is in use at index 6, yet no key was written: a default pick is not stored.
  EXPECT_FALSE(engine::Prefs::HasKey("currentrifleprefs"));
  // The component's own copy of the campaign index is read only after a frame has run.
  RunFrames(1);
  EXPECT_EQ(catalogue->CampaignCurrentWeaponIndex, 9);

  // The choice has to come back from Prefs. A default pick would give 7, so the 3 shows that the
  // stored value was read.
  SimulateRestart();
  catalogue = Build();
  EXPECT_EQ(N::CurrentUsingSniperIndex, 3);
  EXPECT_EQ(catalogue->GetCurrentUsingSniper()->weaponSetting->weaponName, "Sniper");
}

TEST_F(GunCatalogue, AStoredIndexOutsideTheCatalogueOrOfAnotherKindFallsBackToTheKindsBest) {
  // With eight guns the valid indexes are 0 to 7, so 99, 8 and -1 lie outside. Index 3 is valid
  // but a sniper, and 1 is a rifle stored under the pistol key. `current` points to the static
  // index that the key governs.
  struct Case {
    const char* key;
    int stored;
    int* current;
    int expected;
  } cases[] = {
      {"currentrifleprefs", 99, &N::CurrentUsingRifleIndex, 6},
      {"currentrifleprefs", -1, &N::CurrentUsingRifleIndex, 6},
      {"currentrifleprefs", 3, &N::CurrentUsingRifleIndex, 6},  // a sniper
      {"currentpistolprefs", 1, &N::CurrentUsingPistolIndex, 4},
      {"currentsniperprefs", 8, &N::CurrentUsingSniperIndex, 7},
      {"currentrifleprefs", 2, &N::CurrentUsingRifleIndex, 2},  // a rifle: kept
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " = " << c.stored);
    // The restart comes first, so that picks from the previous round do not carry over, and the
    // key must be set before Build, which reads it.
    SimulateRestart();
    engine::Prefs::SetInt(c.key, c.stored);
    N* catalogue = Build();
    EXPECT_EQ(*c.current, c.expected);
    ASSERT_NE(catalogue->GetCurrentUsingRifle(), nullptr);
    EXPECT_EQ(catalogue->GetCurrentUsingRifle()->weaponSetting->weaponType, WeaponType::RifleGun);
  }
  // Set from outside to a wrong gun, the getter still answers with a gun of the kind.
  N* catalogue = N::GetInstance();
  N::CurrentUsingPistolIndex = 2;
  // Index 2 is the AR15, a rifle, so the getter falls back to the highest pistol, the Revolver at
  // 4.
  EXPECT_EQ(catalogue->GetCurrentUsingPistol()->weaponSetting->weaponName, "Revolver");
}

TEST_F(GunCatalogue, ArsenalDisplayStats) {
  GunCatalogueData data = GunCatalogueData::Load();
  auto sniper = data.Find("Sniper");
  ASSERT_NE(sniper, nullptr);
  GunsDetailsArsenalPanel* panel = nullptr;
  LoadScene("arsenal", [&](engine::Scene&) {
    panel = engine::GameObject::Create("Model")->AddComponent<GunsDetailsArsenalPanel>();
    panel->WeaponsSetting = sniper;
  });
  EXPECT_EQ(panel->ImpactValue, 90);
  EXPECT_EQ(panel->AccuracyValue, 90);  // 0.9 x 100, cut
  // Handling keeps its fraction, about 90.9, unlike the accuracy, so it is compared with a float
  // tolerance.
  EXPECT_FLOAT_EQ(panel->HandlingValue, 100.f / 1.1f);
  EXPECT_EQ(panel->RangeValue, 900);
  EXPECT_EQ(panel->GunsName, "Sniper");

  auto weightless = std::make_shared<Ostrel::WeaponSettingSO>();
  // 0.337 x 100 is 33.7, which is cut to 33 where rounding would give 34. With the other settings
  // at their defaults, the handling must come out as 0.
  weightless->airResistanceForce = 0.337f;
  LoadScene("arsenal", [&](engine::Scene&) {
    panel = engine::GameObject::Create("Model")->AddComponent<GunsDetailsArsenalPanel>();
    panel->WeaponsSetting = weightless;
  });
  EXPECT_EQ(panel->HandlingValue, 0.f);
  EXPECT_EQ(panel->AccuracyValue, 33);
}

TEST_F(GunCatalogue, UpgradeIsNeededWhenTheGunInUseIsBelowTheRecommendedOne) {
  LevelDetailsForCampaign* level = nullptr;
  LoadScene("level", [&](engine::Scene&) {
    level = engine::GameObject::Create("Level")->AddComponent<LevelDetailsForCampaign>();
  });
  GunUpgradeDetail detail;
  // Starts at 99 to show that the difference is written even when there is no level to compare
  // with.
  int difference = 99;
  EXPECT_FALSE(detail.IsUpgradeNeeded(difference));  // no current level
  EXPECT_EQ(difference, 0);
  LevelDesigner::CurrentLevelDetails = level;
  level->GunForThisLevel = LevelDetailsForCampaign::Gun::Rifle;
  level->RecommendedGunIndex = 7;
  N::CurrentUsingRifleIndex = 5;
  // The difference is the recommended index minus the one in use: 7 - 5 = 2 calls for an upgrade,
  // while 7 - 9 = -2 does not.
  EXPECT_TRUE(detail.IsUpgradeNeeded(difference));
  EXPECT_EQ(difference, 2);
  N::CurrentUsingRifleIndex = 9;
  EXPECT_FALSE(detail.IsUpgradeNeeded(difference));
  EXPECT_EQ(difference, -2);
  // The level's gun kind decides which static index is compared. The rifle index is still 9, but
  // now the pistol's 7 counts, and an equal index needs no upgrade.
  level->GunForThisLevel = LevelDetailsForCampaign::Gun::Pistol;
  N::CurrentUsingPistolIndex = 7;
  EXPECT_FALSE(detail.IsUpgradeNeeded(difference));
  EXPECT_EQ(difference, 0);
}

}  // namespace
