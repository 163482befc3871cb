/*
 * Exercises purchases in the main menu's store by comparing what a buy leaves in memory with what
 * it leaves on disk. A typical test opens the menu, shows a catalogue item, sets a balance on the
 * live profile, buys, and then reads the live records, the reloaded RemoteValueFetch counters and
 * the files. The accessors dereference singletons without a check, so OpenMenu() has to run before
 * they are used. A derived fixture makes the write to one chosen file fail, to pin down the order
 * in which item and money are saved.
 */
#include <algorithm>
#include <filesystem>
#include <limits>

#include "core/FetchingAndUpdatingGamestoreMainMenu.h"
#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "core/FileManagerMainMenu.h"
#include "core/GameStoreManagerMainMenu.h"
#include "core/PlayerConstantDataMainMenu.h"
#include "core/PlayerPrefsValuesAll.h"
#include "core/RemoteValueFetch.h"
#include "services/AdRequestHandler.h"
#include "support/MenuScene.h"

namespace {

using C = PlayerConstantDataMainMenu;
using Amo = AssetData::AmoType;
using Zelkora::AdManager::AdRequestHandler;
using Zelkora::AdManager::RewardCallbackData;

// The helpers ask the singletons again on each call and keep no reference, because a restart
// between two calls may replace the objects. After SimulateRestart() the tests use the Saved
// helpers, or call OpenMenu() again before touching live data.
class Store : public testing_support::MenuScene {
 protected:
  GameStoreManagerMainMenu& store() { return *GameStoreManagerMainMenu::GetInstance(); }
  PersonalInfoMainMenu& Profile() {
    return *FetchingAndUpdatingPlayerManagerMainMenu::GetInstance()->PlayerSavedInfo;
  }
  std::vector<PurchaseRecord>& Live() {
    return *FetchingAndUpdatingGamestoreMainMenu::GetInstance()->PurchasedRecords;
  }
  // Returns -1 when no record has the id, which tells a missing record from one with a count of 0.
  // Only the first match is read, so duplicate records would not be added up.
  int Count(const std::vector<PurchaseRecord>& records, int id) {
    auto it = std::find_if(records.begin(), records.end(),
                           [id](const PurchaseRecord& r) { return r.AssetId == id; });
    return it == records.end() ? -1 : it->PurchaseCount;
  }
  // Reads the file and not the live list, so a change that was never saved does not appear here.
  // The float is demanded by the call and its value is dropped.
  std::vector<PurchaseRecord> Saved() {
    std::vector<PurchaseRecord> r;
    float v = 0.f;
    FileManagerMainMenu::GetInstance().DeserializeAndGetData(r, v,
                                                             std::string(C::ASSETPURCHASEINFOPATH));
    return r;
  }
  PersonalInfoMainMenu SavedProfile() {
    PersonalInfoMainMenu p;
    float v = 0.f;
    FileManagerMainMenu::GetInstance().DeserializeAndGetData(p, v,
                                                             std::string(C::PERSONALINFOPATH));
    return p;
  }
  // Shows the catalogue item with that id.
  void Show(int id) {
    auto& list = store()._AssetGroupList;
    auto it = std::find_if(list.begin(), list.end(),
                           [id](const AssetData& a) { return a.AssetID == id; });
    // A failed ASSERT_NE returns from Show() alone: the end iterator is never turned into an
    // index, but the calling test goes on.
    ASSERT_NE(it, list.end());
    // ShowNewItem() takes a position in the list and not an asset id, hence the iterator
    // difference.
    store().ShowNewItem(static_cast<int>(it - list.begin()));
  }
};

TEST_F(Store, FirstRunSeedsTheSixRecordsInOrderAndSavesThem) {
  OpenMenu();
  std::vector<PurchaseRecord> expected = {{6, Amo::Bullet, 120}, {8, Amo::Bullet, 30},
                                          {2, Amo::Bullet, 120}, {9, Amo::Grenade, 3},
                                          {10, Amo::Helmet, 1},  {11, Amo::Kelvar, 1}};
  EXPECT_EQ(Live(), expected);
  EXPECT_EQ(Saved(), expected);
  // Both sides are pointers, so this checks that store and ledger share one list, not merely that
  // two lists have equal contents.
  EXPECT_EQ(store().PurchasedRecords,
            FetchingAndUpdatingGamestoreMainMenu::GetInstance()->PurchasedRecords);
  EXPECT_FALSE(engine::Prefs::HasKey(C::CURRENTLYSELECTEDGUN));
  // The catalogue copy outlives the menu.
  EXPECT_EQ(FetchingAndUpdatingGamestoreMainMenu::GetInstance()->AssetDataInfo.size(), 6u);
}

// The stored gun has to survive a restart, and an id that belongs to no gun has to give 12. That
// 12 is the fallback and not the last good choice, since 14 was stored just before.
TEST_F(Store, AStoredDefaultGunIsReadBackAndOneThatIsNoGunIsIgnored) {
  OpenMenu();
  auto* data = FetchingAndUpdatingGamestoreMainMenu::GetInstance();
  data->CurrentDefaultGunId = 14;
  data->SavePurchaseRecord();
  SimulateRestart();
  OpenMenu();
  EXPECT_EQ(FetchingAndUpdatingGamestoreMainMenu::GetInstance()->CurrentDefaultGunId, 14);
  SimulateRestart();
  // Written straight to the prefs after the restart and before the menu opens, so the bad id is
  // met by the load itself.
  engine::Prefs::SetInt(C::CURRENTLYSELECTEDGUN, 99);
  OpenMenu();
  EXPECT_EQ(FetchingAndUpdatingGamestoreMainMenu::GetInstance()->CurrentDefaultGunId, 12);
}

// Grenades are seeded with 3, so adding 2 gives 5 in the same record and the list stays at six. Id
// 13 is not seeded, so it goes to the back as the seventh.
TEST_F(Store, AddAssetRaisesAnOwnedItemAndAppendsANewOne) {
  OpenMenu();
  store().AddAsset(9, Amo::Grenade, 2);
  EXPECT_EQ(Count(Live(), 9), 5);
  EXPECT_EQ(Live().size(), 6u);
  store().AddAsset(13, Amo::Guns, 1);
  EXPECT_EQ(Live().size(), 7u);
  EXPECT_EQ(Live().back(), (PurchaseRecord{13, Amo::Guns, 1}));
}

TEST_F(Store, BuyingAtExactlyTheBalanceLeavesZeroAndSavesBothFiles) {
  OpenMenu();
  Show(9);  // grenade, 200 cash
  // Equal to the price, so the test fails if the affordability check is a strict "greater than".
  Profile().TotalCash = 200;
  ASSERT_TRUE(store().IsBuyable());
  store().BuyButtonPressed();
  EXPECT_EQ(Profile().TotalCash, 0u);
  EXPECT_EQ(Count(Live(), 9), 4);
  EXPECT_EQ(RemoteValueFetch::GrenadesNumber, 4);  // the ledger is reloaded
  EXPECT_EQ(RemoteValueFetch::TotalCash, 0);

  // Both halves of the purchase are on disk: a restart gives back the helmet and the balance.
  SimulateRestart();
  EXPECT_EQ(SavedProfile().TotalCash, 0u);
  EXPECT_EQ(Count(Saved(), 9), 4);
}

TEST_F(Store, AShortBalanceAsksForAVideoAndTheRewardGivesTheItem) {
  OpenMenu();
  // The handler must exist before the press, because the store's request for a video ends up in
  // its _callbackMethod.
  auto* ads = engine::GameObject::Create("Ads")->AddComponent<AdRequestHandler>();
  Show(11);  // body armour, 40 gold
  Profile().TotalGold = 39;
  store().BuyButtonPressed();
  EXPECT_EQ(Profile().TotalGold, 39u);
  EXPECT_EQ(Count(Live(), 11), 1);
  ASSERT_TRUE(ads->_callbackMethod);

  // The callback is copied and called directly, without an ad network. A video that was not earned
  // gives nothing and does not use the callback up: the earned call after it still raises the
  // count from 1 to 2, and the 39 gold stay untouched.
  auto callback = ads->_callbackMethod;
  callback(RewardCallbackData::NotEarned);
  EXPECT_EQ(Count(Live(), 11), 1);
  callback(RewardCallbackData::Earned);
  EXPECT_EQ(Count(Live(), 11), 2);
  EXPECT_EQ(Profile().TotalGold, 39u);
  EXPECT_EQ(RemoteValueFetch::JackerNumber, 2);
  EXPECT_EQ(Count(Saved(), 11), 2);
}

// Calls BuyAsset() without the button, so the method has to check the balance itself. At 299
// nothing changes; at 300 the purchase goes through and adds a pack of 20, taking the count from
// 120 to 140.
TEST_F(Store, BuyAssetRefusesAShortBalance) {
  OpenMenu();
  Profile().TotalCash = 299;
  AssetData scar = store()._AssetGroupList.front();
  ASSERT_EQ(scar.AssetID, 2);
  EXPECT_FALSE(store().BuyAsset(scar));
  EXPECT_EQ(Profile().TotalCash, 299u);
  EXPECT_EQ(Count(Live(), 2), 120);
  Profile().TotalCash = 300;
  EXPECT_TRUE(store().BuyAsset(scar));
  EXPECT_EQ(Count(Live(), 2), 140);
}

TEST_F(Store, NextAndPreviousWrapAroundTheItemList) {
  OpenMenu();
  int last = static_cast<int>(store()._AssetGroupList.size()) - 1;
  store().ShowNewItem(last);
  store().NextButtonPressed();
  EXPECT_EQ(store().CurrentShowCaseIndex, 0);
  store().PrevButtonPressed();
  EXPECT_EQ(store().CurrentShowCaseIndex, last);
  // One past the last valid index, the smallest value that must be rejected at the upper end.
  store().ShowNewItem(last + 1);  // outside the list: ignored
  EXPECT_EQ(store().CurrentShowCaseIndex, last);
  store().BuyItem(-1);
  EXPECT_EQ(store().CurrentShowCaseIndex, last);
}

}  // namespace

namespace {

// A purchase whose first (the inventory) or second (the profile) write fails on disk.
class StoreWriteFailure : public Store {
 protected:
  // The failure hook is static and would outlast the test, so it is cleared before the base class
  // tears down and before another test writes.
  void TearDown() override {
    engine::AtomicFile::SetWriteFailure(nullptr);
    Store::TearDown();
  }
  void FailWritesTo(std::string_view path) {
    // Copied into a string because the lambda lives on after this call, when the view's characters
    // may be gone. Matching by suffix lets the hook receive a path with a directory in front.
    std::string suffix(path);
    engine::AtomicFile::SetWriteFailure(
        [suffix](const std::string& p) { return p.ends_with(suffix); });
  }
};

}  // namespace

TEST_F(StoreWriteFailure, ABuyThatCannotBeSavedNeverCostsThePlayer) {
  struct Case {
    std::string_view failing;
    std::uint64_t cashInMemory;  // after the failed buy
    int helmetsInMemory;
    std::uint64_t cashOnDisk;  // after a restart
    int helmetsOnDisk;
  };
  // Helmet (id 10): 600 cash, one owned. Item first: a failed first write takes nothing; a
  // failed second write keeps the item the disk already holds, and the money stays there.
  const Case cases[] = {
      {C::ASSETPURCHASEINFOPATH, 1000, 1, 1000, 1},
      {C::PERSONALINFOPATH, 400, 2, 1000, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.failing));
    OpenMenu();
    Profile().TotalCash = 1000;
    // Puts the 1000 on disk while writes still work; the balances expected after the restart are
    // measured against it.
    FetchingAndUpdatingPlayerManagerMainMenu::GetInstance()->SavePersonalInfo();
    AssetData helmet(10);
    helmet.Price = 600;
    helmet.Category = Amo::Helmet;
    ASSERT_EQ(Count(Live(), 10), 1);

    FailWritesTo(c.failing);
    // False covers two outcomes. If the inventory write fails, memory is back at 1000 cash and one
    // helmet. If the profile write fails, memory keeps 1000 - 600 = 400 and two helmets, while the
    // file still says 1000.
    EXPECT_FALSE(store().BuyAsset(helmet));
    engine::AtomicFile::SetWriteFailure(nullptr);
    EXPECT_EQ(Profile().TotalCash, c.cashInMemory);
    EXPECT_EQ(Count(Live(), 10), c.helmetsInMemory);

    SimulateRestart();
    EXPECT_EQ(SavedProfile().TotalCash, c.cashOnDisk);
    EXPECT_EQ(Count(Saved(), 10), c.helmetsOnDisk);
    // Start the next case from a clean first run.
    std::filesystem::remove_all(dataDir());
    // Restarting after the deletion keeps anything loaded from the removed files out of the next
    // case.
    SimulateRestart();
  }
}

// Id 13 has no record beforehand, so undoing the purchase must take the appended record out again.
// A record left behind with count 0 would make Count() return 0 and not -1.
TEST_F(StoreWriteFailure, ANewItemWhoseSaveFailedIsRemovedAgain) {
  OpenMenu();
  Profile().TotalGold = 50;
  AssetData gun(13);
  gun.Price = 50;
  gun.CashType = AssetData::PurchaseType::Gold;
  FailWritesTo(C::ASSETPURCHASEINFOPATH);
  EXPECT_FALSE(store().BuyAsset(gun));
  EXPECT_EQ(Count(Live(), 13), -1);
  EXPECT_EQ(Profile().TotalGold, 50u);
}

TEST_F(Store, CountsSaturateAtTheLimits) {
  OpenMenu();
  store().AddAsset(10, Amo::Helmet, std::numeric_limits<int>::max());
  EXPECT_EQ(Count(Live(), 10), std::numeric_limits<int>::max());
  store().AddAsset(10, Amo::Helmet, 5);
  EXPECT_EQ(Count(Live(), 10), std::numeric_limits<int>::max());
  // From the maximum, adding the minimum gives -1 without overflow. The second addition would pass
  // the lower limit and has to stop there.
  store().AddAsset(10, Amo::Helmet, std::numeric_limits<int>::min());
  store().AddAsset(10, Amo::Helmet, std::numeric_limits<int>::min());
  EXPECT_EQ(Count(Live(), 10), std::numeric_limits<int>::min());

  // A purchase on top of a full count keeps it full.
  store().AddAsset(10, Amo::Helmet, std::numeric_limits<int>::max());
  store().AddAsset(10, Amo::Helmet, std::numeric_limits<int>::max());
  AssetData helmet(10);  // price 0, one a purchase
  EXPECT_TRUE(store().BuyAsset(helmet));
  EXPECT_EQ(Count(Live(), 10), std::numeric_limits<int>::max());

  // The win counters stop at the limit as well.
  engine::Prefs::SetInt("total4v4gamesplayedprefs", std::numeric_limits<int>::max());
  // The counter already stands at the limit, so an unchecked increment would overflow the int.
  PlayerPrefsValuesAll::AddNew4vs4GameWin(false);
  EXPECT_EQ(engine::Prefs::GetInt("total4v4gamesplayedprefs"), std::numeric_limits<int>::max());
}
