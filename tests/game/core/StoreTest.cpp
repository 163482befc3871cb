#include <algorithm>

#include "core/FetchingAndUpdatingGamestoreMainMenu.h"
#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "core/FileManagerMainMenu.h"
#include "core/GameStoreManagerMainMenu.h"
#include "core/PlayerConstantDataMainMenu.h"
#include "core/RemoteValueFetch.h"
#include "services/AdRequestHandler.h"
#include "support/MenuScene.h"

namespace {

using C = PlayerConstantDataMainMenu;
using Amo = AssetData::AmoType;
using Zelkora::AdManager::AdRequestHandler;
using Zelkora::AdManager::RewardCallbackData;

class Store : public testing_support::MenuScene {
 protected:
  GameStoreManagerMainMenu& store() { return *GameStoreManagerMainMenu::GetInstance(); }
  PersonalInfoMainMenu& Profile() {
    return *FetchingAndUpdatingPlayerManagerMainMenu::GetInstance()->PlayerSavedInfo;
  }
  std::vector<PurchaseRecord>& Live() {
    return *FetchingAndUpdatingGamestoreMainMenu::GetInstance()->PurchasedRecords;
  }
  int Count(const std::vector<PurchaseRecord>& records, int id) {
    auto it = std::find_if(records.begin(), records.end(),
                           [id](const PurchaseRecord& r) { return r.AssetId == id; });
    return it == records.end() ? -1 : it->PurchaseCount;
  }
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
    ASSERT_NE(it, list.end());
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
  EXPECT_EQ(store().PurchasedRecords,
            FetchingAndUpdatingGamestoreMainMenu::GetInstance()->PurchasedRecords);
  EXPECT_FALSE(engine::Prefs::HasKey(C::CURRENTLYSELECTEDGUN));
  // The catalogue copy outlives the menu.
  EXPECT_EQ(FetchingAndUpdatingGamestoreMainMenu::GetInstance()->AssetDataInfo.size(), 6u);
}

TEST_F(Store, AStoredDefaultGunIsReadBackAndOneThatIsNoGunIsIgnored) {
  OpenMenu();
  auto* data = FetchingAndUpdatingGamestoreMainMenu::GetInstance();
  data->CurrentDefaultGunId = 14;
  data->SavePurchaseRecord();
  SimulateRestart();
  OpenMenu();
  EXPECT_EQ(FetchingAndUpdatingGamestoreMainMenu::GetInstance()->CurrentDefaultGunId, 14);
  SimulateRestart();
  engine::Prefs::SetInt(C::CURRENTLYSELECTEDGUN, 99);
  OpenMenu();
  EXPECT_EQ(FetchingAndUpdatingGamestoreMainMenu::GetInstance()->CurrentDefaultGunId, 12);
}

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
  auto* ads = engine::GameObject::Create("Ads")->AddComponent<AdRequestHandler>();
  Show(11);  // body armour, 40 gold
  Profile().TotalGold = 39;
  store().BuyButtonPressed();
  EXPECT_EQ(Profile().TotalGold, 39u);
  EXPECT_EQ(Count(Live(), 11), 1);
  ASSERT_TRUE(ads->_callbackMethod);

  auto callback = ads->_callbackMethod;
  callback(RewardCallbackData::NotEarned);
  EXPECT_EQ(Count(Live(), 11), 1);
  callback(RewardCallbackData::Earned);
  EXPECT_EQ(Count(Live(), 11), 2);
  EXPECT_EQ(Profile().TotalGold, 39u);
  EXPECT_EQ(RemoteValueFetch::JackerNumber, 2);
  EXPECT_EQ(Count(Saved(), 11), 2);
}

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
  store().ShowNewItem(last + 1);  // outside the list: ignored
  EXPECT_EQ(store().CurrentShowCaseIndex, last);
  store().BuyItem(-1);
  EXPECT_EQ(store().CurrentShowCaseIndex, last);
}

}  // namespace
