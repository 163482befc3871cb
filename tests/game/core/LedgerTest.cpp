/*
 * Checks RemoteValueFetch, a ledger of static counters for ammunition, items, cash and gold that
 * sits between a match and the player's saved profile and inventory. FetchDataFromRemote() copies
 * the live records and profile into the statics, the tests change them, and the save calls carry
 * them back to memory and disk. Tests that need records call OpenMenu() first, and a
 * SimulateRestart() followed by OpenMenu() shows what really reached the disk. The later fixtures
 * cover handing counts to weapons and the order of writes when one of them fails.
 */
#include <algorithm>
#include <limits>

#include "combat/AmmoManager.h"
#include "core/Constants.h"
#include "core/FetchingAndUpdatingGamestoreMainMenu.h"
#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "core/FileManagerMainMenu.h"
#include "core/PlayerConstantDataMainMenu.h"
#include "core/RemoteValueFetch.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Prefs.h"
#include "support/MenuScene.h"

namespace {

using C = PlayerConstantDataMainMenu;
using R = RemoteValueFetch;
using Amo = AssetData::AmoType;

class Ledger : public testing_support::MenuScene {
 protected:
  // Returns the live profile in memory, not the file, so a change made through it shows up in the
  // ledger only after the next fetch. Call OpenMenu() first.
  PersonalInfoMainMenu& Profile() {
    return *FetchingAndUpdatingPlayerManagerMainMenu::GetInstance()->PlayerSavedInfo;
  }
  std::vector<PurchaseRecord>& Live() {
    return *FetchingAndUpdatingGamestoreMainMenu::GetInstance()->PurchasedRecords;
  }
  // Changes the records in memory only. The ledger's statics keep their old values until
  // FetchDataFromRemote() runs, and an id with no record is silently ignored.
  void SetCount(int id, int count) {
    for (auto& r : Live())
      if (r.AssetId == id) r.PurchaseCount = count;
  }
  // Reads the inventory file afresh, so it proves what was written rather than what the live
  // records hold. A missing record gives -1, which keeps it apart from a stored count of 0.
  int Saved(int id) {
    std::vector<PurchaseRecord> r;
    float v = 0.f;
    FileManagerMainMenu::GetInstance().DeserializeAndGetData(r, v,
                                                             std::string(C::ASSETPURCHASEINFOPATH));
    auto it =
        std::find_if(r.begin(), r.end(), [id](const PurchaseRecord& p) { return p.AssetId == id; });
    return it == r.end() ? -1 : it->PurchaseCount;
  }
};

TEST_F(Ledger, SplitsEachGunsBulletsAndSavesThemBackUnchanged) {
  OpenMenu();
  // The member pointers name the statics each split must land in, so one loop serves three guns.
  // With 65 bullets and magazines of 20, 20 are loaded, the other 45 make 2 magazines and 5 stay
  // spare. The gun is filled before any magazine is counted, so exactly 20 bullets give no
  // magazine at all.
  struct Case {
    int id, total, loaded, magazines, spare;
    int *loadedField, *magazineField, *spareField;
  } cases[] = {
      {2, 65, 20, 2, 5, &R::ScarBullets, &R::ScarMagazines, &R::ScarExtraaBullets},
      {2, 40, 20, 1, 0, &R::ScarBullets, &R::ScarMagazines, &R::ScarExtraaBullets},
      {2, 15, 15, 0, 0, &R::ScarBullets, &R::ScarMagazines, &R::ScarExtraaBullets},
      {2, 0, 0, 0, 0, &R::ScarBullets, &R::ScarMagazines, &R::ScarExtraaBullets},
      {2, 20, 20, 0, 0, &R::ScarBullets, &R::ScarMagazines, &R::ScarExtraaBullets},
      {6, 61, 20, 2, 1, &R::AR15bullets, &R::AR15Magazines, &R::AR15ExtraaBullets},
      {8, 25, 10, 1, 5, &R::SniperBullets, &R::SniperMagazines, &R::SniperExtraaBullets},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "item " << c.id << ", " << c.total << " bullets");
    SetCount(c.id, c.total);
    R::FetchDataFromRemote();
    EXPECT_EQ(*c.loadedField, c.loaded);
    EXPECT_EQ(*c.magazineField, c.magazines);
    EXPECT_EQ(*c.spareField, c.spare);
    SetCount(c.id, -1);  // the save must rebuild the count from the split
    R::SaveData();
    EXPECT_EQ(Saved(c.id), c.total);
  }
}

TEST_F(Ledger, LoadsCountsPricesAndTheDefaultGunFromTheRecords) {
  OpenMenu();
  // Set before the fetch, because the fetch is what copies it into DefaultGunIndex.
  FetchingAndUpdatingGamestoreMainMenu::GetInstance()->CurrentDefaultGunId = 13;
  R::FetchDataFromRemote();
  EXPECT_EQ(R::GrenadesNumber, 3);
  EXPECT_EQ(R::HelmetNumber, 1);
  EXPECT_EQ(R::JackerNumber, 1);
  EXPECT_EQ(R::DefaultGunIndex, 13);
  EXPECT_EQ(R::TotalCash, 1000);
  EXPECT_EQ(R::TotalGold, 100);
  EXPECT_EQ(R::ScarMagazinePrice, 300);
  EXPECT_EQ(R::AR15MagazinePrice, 250);
  EXPECT_EQ(R::SniperMagazinePrice, 400);
  EXPECT_EQ(R::GrenadePrice, 200);
  EXPECT_EQ(R::HelmetPrice, 60);
  EXPECT_EQ(R::KelvarPrice, 40);
  // A record lost from the file counts as 0, and the save adds it back.
  Live().erase(Live().begin() + 3);  // the grenades
  R::FetchDataFromRemote();
  EXPECT_EQ(R::GrenadesNumber, 0);
  R::GrenadesNumber = 2;
  R::SaveData();
  EXPECT_EQ(Saved(Constants::GrenadesNumberIndex), 2);
}

// The profile holds unsigned balances wider than the ledger's int, so both directions need a
// clamp: too large becomes the int maximum on loading, and below zero becomes 0 on saving.
TEST_F(Ledger, BalancesAreSaturatedAndNeverWrittenBackNegative) {
  OpenMenu();
  Profile().TotalCash = 5'000'000'000ull;
  // One more than the int maximum, the smallest balance that has to be clamped.
  Profile().TotalGold = 2'147'483'648ull;
  R::FetchDataFromRemote();
  EXPECT_EQ(R::TotalCash, std::numeric_limits<int>::max());
  EXPECT_EQ(R::TotalGold, std::numeric_limits<int>::max());

  R::TotalCash = -50;
  R::TotalGold = 75;
  R::UpdatePurchasedData();
  EXPECT_EQ(Profile().TotalCash, 0u);
  EXPECT_EQ(Profile().TotalGold, 75u);
  // The sixth and seventh arguments are the new cash and gold balances, and the clamp to 0 applies
  // on this path too.
  R::GameCompleted(1, 0, 10, 0, 0, -1, -7, false);
  EXPECT_EQ(Profile().TotalCash, 0u);
  EXPECT_EQ(Profile().TotalGold, 0u);
}

// Works on the statics alone, so no menu is opened. Every index gets its own value, 101 to 111, so
// two indices sharing a field would show up as a mismatch.
TEST_F(Ledger, AccessorsAddressOnlyIndicesOneToEleven) {
  for (int i = 1; i <= 11; ++i) R::SetAmmoCountValue(i, 100 + i);
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(R::GetNumberOfAmmo(i), 100 + i);
  EXPECT_EQ(R::ScarMagazines, 101);
  EXPECT_EQ(R::JackerNumber, 111);
  for (int bad : {0, 12, -1, 1000}) {
    EXPECT_EQ(R::GetNumberOfAmmo(bad), 0);
    R::DecreaseAmmoCount(bad, 5);
    R::SetAmmoCountValue(bad, 5);
  }
  // Read again to show that the writes through bad indices did not spill into a valid counter.
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(R::GetNumberOfAmmo(i), 100 + i);
  // Index 9 holds 109 from the loop above, so taking 102 leaves 7 grenades.
  R::DecreaseAmmoCount(9, 102);
  EXPECT_EQ(R::GrenadesNumber, 7);
  // Spare bullets are addressed by gun id (12, 13 and 14 in these tests), not by the ammunition
  // indices 1 to 11. An id outside them reads as 0.
  EXPECT_EQ(R::GetExtraaBulletsCount(15), 0);
  R::SetExtraaBulletsCount(13, 4);
  EXPECT_EQ(R::AR15ExtraaBullets, 4);
}

TEST_F(Ledger, SpareBulletsBecomeAMagazineOnlyWithAMagazineSize) {
  R::ScarMagazines = 0;
  R::ScarExtraaBullets = 15;
  // 15 spare plus 10 makes 25: one magazine of 20 and 5 left over.
  R::AddExtraaBullets(12, 10);
  EXPECT_EQ(R::ScarExtraaBullets, 5);
  EXPECT_EQ(R::ScarMagazines, 1);

  // With no magazine size there is nothing to divide by, so the 30 bullets must stay spare instead
  // of being converted.
  R::SniperMagazineCapacity = 0;
  R::AddExtraaBullets(14, 30);
  EXPECT_EQ(R::SniperMagazines, 0);
  EXPECT_EQ(R::SniperExtraaBullets, 30);
  for (int capacity : {0, -5}) {
    // For a size of zero or less the whole count is treated as loaded, so no bullet is lost from
    // the total.
    RemoteValueFetch::Split s = R::SplitBullets(37, capacity);
    EXPECT_EQ(s.loaded, 37);
    EXPECT_EQ(s.magazines, 0);
    EXPECT_EQ(s.spare, 0);
  }
}

TEST_F(Ledger, MatchesFoldIntoTheProfileAndTheCampaignListGrows) {
  OpenMenu();
  R::FetchDataFromRemote();  // the pre-match screen loads the ledger
  auto* data = FetchingAndUpdatingPlayerManagerMainMenu::GetInstance();
  data->LevelInfos->assign({{1}, {2}, {3}});
  // Counts the match on its own. GameCompleted() does not, which is why two completed calls below
  // still leave TotalGame at 1.
  R::UpdateGameNumber();
  // Counters are added to the profile while cash and gold replace its balances: kills become 6 + 1
  // = 7 over the two calls, but cash stays 1250. The win also appends its level, 5, to the
  // campaign list; the lost match on level 4 appends nothing.
  R::GameCompleted(6, 2, 80, 3, 1, 1250, 130, 3, 5, true);
  EXPECT_EQ(*data->LevelInfos, (std::vector<LevelInfo>{{1}, {2}, {3}, {5}}));
  R::GameCompleted(1, 1, 10, 0, 0, 1250, 130, 0, 4, false);
  EXPECT_EQ(data->LevelInfos->size(), 4u);
  EXPECT_EQ(Profile().TotalGame, 1u);
  EXPECT_EQ(Profile().TotalKills, 7u);
  EXPECT_EQ(Profile().TotalDeaths, 3u);
  EXPECT_EQ(Profile().TotalBulletFires, 90u);
  EXPECT_EQ(Profile().TotalHeadShot, 3u);
  EXPECT_EQ(Profile().TotalGrenades, 1u);
  EXPECT_EQ(Profile().TotalWins, 1u);
  EXPECT_EQ(Profile().TotalCash, 1250u);

  // A new process over the same folder gets back exactly what was saved.
  PersonalInfoMainMenu before = Profile();
  // The copy was taken first because the live profile is replaced when the menu opens again.
  SimulateRestart();
  OpenMenu();
  EXPECT_EQ(Profile(), before);
  EXPECT_EQ(*FetchingAndUpdatingPlayerManagerMainMenu::GetInstance()->LevelInfos,
            (std::vector<LevelInfo>{{1}, {2}, {3}, {5}}));
}

TEST_F(Ledger, AGrenadeThrowSavedAtOnceSurvivesARestart) {
  OpenMenu();
  R::FetchDataFromRemote();
  R::DecreaseAmmoCount(Constants::GrenadesNumberIndex, 1);
  // The file keeps one total per gun, not the split. Firing 3 of 30 leaves 7 loaded and 2
  // magazines, and the reload deals the same 27 out again from a full gun.
  R::DecreaseAmmoCount(Constants::SniperBulletsIndex, 3);
  R::DefaultGunIndex = 14;
  R::SaveData();
  SimulateRestart();
  OpenMenu();
  R::FetchDataFromRemote();
  EXPECT_EQ(R::GrenadesNumber, 2);
  EXPECT_EQ(R::SniperBullets, 10);  // 27 bullets: 10 loaded, 1 magazine, 7 spare
  EXPECT_EQ(R::SniperMagazines, 1);
  EXPECT_EQ(R::SniperExtraaBullets, 7);
  EXPECT_EQ(R::DefaultGunIndex, 14);
}

}  // namespace

namespace {

// Needs only the engine, since the test sets the ledger's statics by hand and reads no save file.
class LedgerWeapons : public testing_support::EngineFixture {};

}  // namespace

// The rows of expected follow the order of the keys. The pistol gets 5 loaded and 1 magazine
// though no static is set for it here, only the grenade key receives the grenade count, and an
// unknown key such as the knife gets zeros.
TEST_F(LedgerWeapons, EachWeaponGetsItsCountsByWeaponKey) {
  R::ScarBullets = 20;
  R::ScarMagazines = 2;
  R::AR15bullets = 15;
  R::AR15Magazines = 1;
  R::SniperBullets = 5;
  R::SniperMagazines = 3;
  R::GrenadesNumber = 4;
  engine::Ref<R> ledger;
  std::vector<engine::Ref<AmmoManager>> weapons;
  LoadScene("match", [&](engine::Scene&) {
    ledger = engine::GameObject::Create("Ledger")->AddComponent<R>();
    for (std::string_view key :
         {Constants::Pistol, Constants::ScarGun, Constants::AR15Gun, Constants::Sniper,
          Constants::Granade, std::string_view("knife")}) {
      auto* ammo = engine::GameObject::Create(std::string(key))->AddComponent<AmmoManager>();
      ammo->WeaponName = std::string(key);
      weapons.emplace_back(ammo);
    }
  });
  ledger->Weapons = weapons;
  // Added to the ledger's own list only, so weapons still has six entries to match the six
  // expected rows.
  ledger->Weapons.emplace_back(nullptr);  // a weapon gone since the list was made
  ledger->SetWeaponsAmmoDetails();
  struct Expect {
    int loaded, magazines, grenades;
  } expected[] = {{5, 1, 0}, {20, 2, 0}, {15, 1, 0}, {5, 3, 0}, {0, 0, 4}, {0, 0, 0}};
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    SCOPED_TRACE(weapons[i]->WeaponName);
    EXPECT_EQ(weapons[i]->_currentNoOfAmmo, expected[i].loaded);
    EXPECT_EQ(weapons[i]->_currentMagaxine, expected[i].magazines);
    EXPECT_EQ(weapons[i]->NumberOfGrenades, expected[i].grenades);
  }
}

namespace {

// Adds a way to make writes to one chosen file fail, so a test can stop a save halfway and look at
// what is on disk.
class LedgerSaving : public Ledger {
 protected:
  void TearDown() override {
    // The failure hook is static and would outlast the test. Clearing it here also covers a test
    // that an ASSERT ended early, and doing it first lets the base teardown write normally.
    engine::AtomicFile::SetWriteFailure(nullptr);
    Ledger::TearDown();
  }
  PersonalInfoMainMenu SavedProfile() {
    PersonalInfoMainMenu p;
    float v = 0.f;
    FileManagerMainMenu::GetInstance().DeserializeAndGetData(p, v,
                                                             std::string(C::PERSONALINFOPATH));
    return p;
  }
  void FailWritesTo(std::string_view path) {
    // The predicate outlives this call, so it owns a copy of the text. It compares only the end
    // because the path being written has the save folder in front.
    std::string suffix(path);
    engine::AtomicFile::SetWriteFailure(
        [suffix](const std::string& p) { return p.ends_with(suffix); });
  }
};

}  // namespace

TEST_F(LedgerSaving, ALedgerNeverLoadedWritesNothing) {
  OpenMenu();
  std::uint64_t cash = Profile().TotalCash;
  int grenades = Saved(Constants::GrenadesNumberIndex);
  ASSERT_FALSE(R::IsLoaded());
  // Its statics are the start values, not the player's: saving them would wipe the inventory.
  EXPECT_FALSE(R::UpdatePurchasedData());
  EXPECT_FALSE(R::SaveData());
  EXPECT_EQ(Profile().TotalCash, cash);
  EXPECT_EQ(SavedProfile().TotalCash, cash);
  EXPECT_EQ(Saved(Constants::GrenadesNumberIndex), grenades);

  // A match folded without a loaded ledger keeps its counters and the player's balances.
  R::GameCompleted(4, 1, 50, 2, 0, 0, 0, false);
  // The call passed 0 for both balances; without a loaded ledger those are ignored, while the
  // kills are still added and saved.
  EXPECT_EQ(Profile().TotalKills, 4u);
  EXPECT_EQ(SavedProfile().TotalKills, 4u);
  EXPECT_EQ(SavedProfile().TotalCash, cash);
  EXPECT_EQ(Saved(Constants::GrenadesNumberIndex), grenades);

  R::FetchDataFromRemote();
  EXPECT_TRUE(R::IsLoaded());
  R::TotalCash = 5;
  EXPECT_TRUE(R::UpdatePurchasedData());
  EXPECT_EQ(SavedProfile().TotalCash, 5u);
}

// Inventory and profile are separate files, so a save can stop between them. Writing the item
// first means a failure can leave the player with an unpaid item, but never charged for one that
// was not saved.
TEST_F(LedgerSaving, EverySpendWritesTheItemBeforeTheMoney) {
  OpenMenu();
  R::FetchDataFromRemote();
  std::uint64_t cash = Profile().TotalCash;
  int grenades = R::GrenadesNumber;

  // A grenade bought in the arsenal whose inventory write fails: the money is not written.
  R::GrenadesNumber += 1;
  R::TotalCash -= 100;
  FailWritesTo(C::ASSETPURCHASEINFOPATH);
  EXPECT_FALSE(R::UpdatePurchasedData());
  engine::AtomicFile::SetWriteFailure(nullptr);
  EXPECT_EQ(SavedProfile().TotalCash, cash);
  EXPECT_EQ(Saved(Constants::GrenadesNumberIndex), grenades);

  // The profile's write fails instead: the grenade is on disk, the money still is too.
  FailWritesTo(C::PERSONALINFOPATH);
  EXPECT_FALSE(R::UpdatePurchasedData());
  engine::AtomicFile::SetWriteFailure(nullptr);
  EXPECT_EQ(Saved(Constants::GrenadesNumberIndex), grenades + 1);
  EXPECT_EQ(SavedProfile().TotalCash, cash);
  // The statics still hold the purchase after the failed attempts, so a plain retry finishes it.
  // The 100 was subtracted once, so it is charged once.
  EXPECT_TRUE(R::UpdatePurchasedData());
  EXPECT_EQ(SavedProfile().TotalCash, cash - 100);
}

TEST_F(LedgerSaving, AStoredSettingItemIsFlushedBeforeItsPrice) {
  OpenMenu();
  R::FetchDataFromRemote();
  std::uint64_t cash = Profile().TotalCash;
  R::TotalCash -= 250;
  // The stored settings cannot be written: the unlock is not on disk, so neither is its price.
  FailWritesTo("prefs.json");
  // The callback stores the setting, which must be flushed to disk before the profile with the
  // lower cash is written. A failed flush returns false and leaves the saved cash alone.
  EXPECT_FALSE(R::SaveStoredItemPurchase([] { engine::Prefs::SetInt("WinterMapUnlocked", 1); }));
  engine::AtomicFile::SetWriteFailure(nullptr);
  EXPECT_EQ(SavedProfile().TotalCash, cash);

  EXPECT_TRUE(R::SaveStoredItemPurchase([] { engine::Prefs::SetInt("WinterMapUnlocked", 1); }));
  EXPECT_EQ(SavedProfile().TotalCash, cash - 250);
  SimulateRestart();
  EXPECT_EQ(engine::Prefs::GetInt("WinterMapUnlocked"), 1);
}

// The grant bypasses the statics, so they have to pick it up before the next save, or their older
// counts would overwrite it. The unsaved spend must survive as well: from 100 gold, 100 - 10 + 500
// = 590.
TEST_F(LedgerSaving, AGrantToTheSavedRecordsIsNotTakenBackByALaterLedgerSave) {
  OpenMenu();
  R::FetchDataFromRemote();
  R::TotalGold -= 10;  // an unsaved change of the ledger's own
  // Still the balance before the spend, since the 10 gold has left only the ledger so far.
  std::uint64_t gold = Profile().TotalGold;
  int helmets = Saved(Constants::HelmetNumberIndex);
  // A rewarded pack writes the records and the profile directly.
  EXPECT_TRUE(R::GrantToSavedRecords([] {
    auto* store = FetchingAndUpdatingGamestoreMainMenu::GetInstance();
    auto* player = FetchingAndUpdatingPlayerManagerMainMenu::GetInstance();
    for (auto& r : store->Records())
      if (r.AssetId == Constants::HelmetNumberIndex) r.PurchaseCount += 3;
    player->PlayerSavedInfo->TotalGold += 500;
    return store->SavePurchaseRecord() && player->SavePersonalInfo();
  }));
  EXPECT_EQ(R::HelmetNumber, helmets + 3);
  // Any later ledger save keeps both the grant and the ledger's own earlier change.
  EXPECT_TRUE(R::UpdatePurchasedData());
  EXPECT_EQ(Saved(Constants::HelmetNumberIndex), helmets + 3);
  EXPECT_EQ(SavedProfile().TotalGold, gold - 10 + 500);
}

// Counters stop at their limit instead of wrapping round to a small number: kills start one below
// the maximum and gain 5.
TEST_F(LedgerSaving, MatchCountersSaturate) {
  OpenMenu();
  R::FetchDataFromRemote();
  Profile().TotalKills = std::numeric_limits<std::uint32_t>::max() - 1;
  Profile().TotalWins = std::numeric_limits<std::uint32_t>::max();
  Profile().TotalGame = std::numeric_limits<std::uint32_t>::max();
  R::UpdateGameNumber();
  R::GameCompleted(5, std::numeric_limits<int>::max(), 0, 0, 0, R::TotalCash, R::TotalGold, true);
  EXPECT_EQ(Profile().TotalKills, std::numeric_limits<std::uint32_t>::max());
  EXPECT_EQ(Profile().TotalWins, std::numeric_limits<std::uint32_t>::max());
  EXPECT_EQ(Profile().TotalGame, std::numeric_limits<std::uint32_t>::max());
  // Deaths start at 0, and the largest int fits in the unsigned counter, so this one is an exact
  // sum and not a clamp.
  EXPECT_EQ(Profile().TotalDeaths, static_cast<std::uint32_t>(std::numeric_limits<int>::max()));
  R::ScarBullets = std::numeric_limits<int>::min();
  // Subtracting 1 from the smallest int would be signed overflow, which is undefined, so the count
  // has to stay where it is.
  R::DecreaseAmmoCount(Constants::ScarBulletsIndex, 1);
  EXPECT_EQ(R::ScarBullets, std::numeric_limits<int>::min());
}
