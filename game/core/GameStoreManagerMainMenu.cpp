/*
 * Runs the store menu: it tracks which entry of _AssetGroupList is on show, sells it for cash,
 * gold or a watched advert, and records the result in the inventory. The browsing buttons move
 * CurrentShowCaseIndex, ItemOnShow turns that into an item, and the buying paths add the item
 * through AddAsset and then save. The inventory list is shared with the store-data component,
 * whose SavePurchaseRecord writes it; Start links the two, and Records does so on demand if that
 * has not happened.
 */
#include "core/GameStoreManagerMainMenu.h"

#include <algorithm>
#include <optional>

#include "core/Debugger.h"
#include "core/ExtentionMethods.h"
#include "core/FetchingAndUpdatingGamestoreMainMenu.h"
#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "core/RemoteValueFetch.h"
#include "core/SaturatingMath.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "frontend/MainSceneManagerMainMenu.h"
#include "frontend/WeaponSelectorButtonsMainMenu.h"
#include "services/AdRequestHandler.h"

using Zelkora::AdManager::AdRequestHandler;
using Zelkora::AdManager::RewardCallbackData;

engine::Ref<GameStoreManagerMainMenu> GameStoreManagerMainMenu::_instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { GameStoreManagerMainMenu::_instance = nullptr; });

// The pointer is borrowed. LoadPersonalInfo replaces the profile object, so fetch it anew for each
// operation instead of keeping it across a reload.
PersonalInfoMainMenu* LiveProfile() {
  auto* data = FetchingAndUpdatingPlayerManagerMainMenu::GetInstance();
  return data ? data->PlayerSavedInfo.get() : nullptr;
}
}  // namespace

GameStoreManagerMainMenu* GameStoreManagerMainMenu::GetInstance() {
  // Only an instance found by this search is kept across scene loads here; Awake sets _instance
  // without doing so.
  if (!_instance) {
    _instance = engine::FindObjectOfType<GameStoreManagerMainMenu>();
    if (_instance) engine::DontDestroyOnLoad(_instance->gameObject());
  }
  return _instance.get();
}

void GameStoreManagerMainMenu::Awake() {
  _instance = this;
}

void GameStoreManagerMainMenu::Start() {
  if (auto* data = FetchingAndUpdatingGamestoreMainMenu::GetInstance()) {
    data->LoadPurchaseRecord();
    // The list must exist before its pointer is copied, or the two components would not share one
    // inventory.
    data->Records();
    PurchasedRecords = data->PurchasedRecords;
  } else {
    Debugger::Log("no store data in the scene; the inventory is not loaded");
  }
}

std::vector<PurchaseRecord>& GameStoreManagerMainMenu::Records() {
  if (!PurchasedRecords) {
    if (auto* data = FetchingAndUpdatingGamestoreMainMenu::GetInstance()) {
      data->Records();
      PurchasedRecords = data->PurchasedRecords;
    } else {
      PurchasedRecords = std::make_shared<std::vector<PurchaseRecord>>();
    }
  }
  return *PurchasedRecords;
}

void GameStoreManagerMainMenu::AddAsset(int assetId, AssetData::AmoType category, int value) {
  std::vector<PurchaseRecord>& records = Records();
  auto it = std::find_if(records.begin(), records.end(),
                         [&](const PurchaseRecord& r) { return r.AssetId == assetId; });
  // An id appears once: buying 10 more of an item with a count of 30 makes 40 in the same record,
  // whose category stays as it was. A new id goes to the end of the list, which the undo in
  // BuyAsset relies on.
  if (it != records.end())
    it->PurchaseCount = SaturatingMath::Add(it->PurchaseCount, value);
  else
    records.push_back({assetId, category, value});
}

void GameStoreManagerMainMenu::ShowBalances(const PersonalInfoMainMenu& profile) {
  std::string cash = ExtentionMethods::MinimizeInt(profile.TotalCash);
  std::string gold = ExtentionMethods::MinimizeInt(profile.TotalGold);
  if (CashText) CashText->text = cash;
  if (GoldText) GoldText->text = gold;
  if (MainSceneManagerMainMenu* home = MainSceneManagerMainMenu::GetInstance()) {
    if (home->CashText) home->CashText->text = cash;
    if (home->GoldText) home->GoldText->text = gold;
  }
}

bool GameStoreManagerMainMenu::BuyAsset(const AssetData& item) {
  PersonalInfoMainMenu* profile = LiveProfile();
  auto* store = FetchingAndUpdatingGamestoreMainMenu::GetInstance();
  if (!profile || !store) {
    Debugger::Log("purchase refused: the profile or the inventory is not loaded");
    return false;
  }
  std::uint64_t& balance =
      item.CashType == AssetData::PurchaseType::Cash ? profile->TotalCash : profile->TotalGold;
  // The balance is unsigned, so this check must come before the subtraction or a shortfall would
  // wrap to a huge value. A balance equal to the price is enough.
  if (balance < item.Price) {
    Debugger::Log("purchase refused: the balance is short of the price");
    return false;
  }
  // What the purchase changes, so that a failed first write can be undone in memory.
  std::vector<PurchaseRecord>& records = Records();
  auto owned = std::find_if(records.begin(), records.end(),
                            [&](const PurchaseRecord& r) { return r.AssetId == item.AssetID; });
  // An empty index means the item was not owned before. The old count is kept because the addition
  // saturates, so subtracting the quantity again might not restore it.
  std::optional<std::size_t> index;
  int countBefore = 0;
  if (owned != records.end()) {
    index = static_cast<std::size_t>(owned - records.begin());
    countBefore = owned->PurchaseCount;
  }
  AddAsset(item.AssetID, item.Category, item.Quantity);
  balance -= item.Price;

  // The item reaches the disk before the money leaves it, so a failure between the two writes
  // costs the player nothing.
  if (!store->SavePurchaseRecord()) {
    // With 500 cash, a price of 200 and a count raised from 30 to 40, a failed write puts back 30
    // and 500. For a new item the last record is the one just added, so it is removed.
    if (index)
      records[*index].PurchaseCount = countBefore;
    else
      records.pop_back();
    balance += item.Price;
    Debugger::Log("purchase failed: the item could not be saved; nothing was taken");
    return false;
  }
  // The balance in memory is already reduced, so the screens show it even if the profile write
  // below fails. False from that point on does not mean that nothing changed: the item stays.
  ShowBalances(*profile);
  auto* data = FetchingAndUpdatingPlayerManagerMainMenu::GetInstance();
  if (!data || !data->SavePersonalInfo()) {
    Debugger::Log("purchase saved, but its price could not be saved; the item is kept");
    return false;
  }
  return true;
}

bool GameStoreManagerMainMenu::BuyAssetViaAds(const AssetData& item) {
  AddAsset(item.AssetID, item.Category, item.Quantity);
  bool saved = false;
  if (auto* store = FetchingAndUpdatingGamestoreMainMenu::GetInstance())
    saved = store->SavePurchaseRecord();
  // SavePersonalInfo stands left of the && so that the profile is written even when the inventory
  // write failed; the result is true only if both succeeded.
  if (auto* data = FetchingAndUpdatingPlayerManagerMainMenu::GetInstance())
    saved = data->SavePersonalInfo() && saved;
  if (!saved) Debugger::Log("the rewarded item could not be saved");
  RemoteValueFetch::FetchDataFromRemote();
  return saved;
}

const AssetData* GameStoreManagerMainMenu::ItemOnShow() const {
  // Callers must handle null, which an empty list or an index outside it gives. Otherwise the
  // pointer refers to the list's own entry.
  if (CurrentShowCaseIndex < 0 || CurrentShowCaseIndex >= static_cast<int>(_AssetGroupList.size()))
    return nullptr;
  return &_AssetGroupList[static_cast<std::size_t>(CurrentShowCaseIndex)];
}

bool GameStoreManagerMainMenu::IsBuyable() const {
  const AssetData* item = ItemOnShow();
  return item && item->IsBuyable();
}

void GameStoreManagerMainMenu::BuyButtonPressed() {
  const AssetData* item = ItemOnShow();
  if (!item) return;
  if (IsBuyable()) {
    BuyAsset(AssetData(*item));
  } else if (AdRequestHandler* ads = AdRequestHandler::GetInstance()) {
    ads->PlayRewardAd(
        AdRequestHandler::RewardCallback::Bind(this, &GameStoreManagerMainMenu::AdViewedForItem));
  }
  RemoteValueFetch::FetchDataFromRemote();
}

void GameStoreManagerMainMenu::AdViewedForItem(RewardCallbackData callbackData) {
  if (callbackData != RewardCallbackData::Earned) return;
  if (const AssetData* item = ItemOnShow()) BuyAssetViaAds(AssetData(*item));
}

void GameStoreManagerMainMenu::BuyItem(int currentshowcaseindex) {
  // ShowNewItem ignores a bad index silently, so without this check the item shown before would be
  // bought instead.
  if (currentshowcaseindex < 0 || currentshowcaseindex >= static_cast<int>(_AssetGroupList.size()))
    return;
  ShowNewItem(currentshowcaseindex);
  if (IsBuyable()) BuyAsset(AssetData(*ItemOnShow()));
  RemoteValueFetch::FetchDataFromRemote();
}

void GameStoreManagerMainMenu::DefaultButtonPressed() {
  const AssetData* item = ItemOnShow();
  auto* data = FetchingAndUpdatingGamestoreMainMenu::GetInstance();
  if (!item || !data) return;
  // Set before the save, which stores this id along with the inventory.
  data->CurrentDefaultGunId = item->AssetID;
  data->SavePurchaseRecord();
}

void GameStoreManagerMainMenu::NextButtonPressed() {
  int count = static_cast<int>(_AssetGroupList.size());
  if (count == 0) return;
  // Wraps at the end: with 3 items the index goes 0, 1, 2, 0, and a negative index restarts at 0.
  CurrentShowCaseIndex =
      CurrentShowCaseIndex + 1 >= count || CurrentShowCaseIndex < 0 ? 0 : CurrentShowCaseIndex + 1;
  if (auto* row = WeaponSelectorButtonsMainMenu::GetInstance())
    row->SelectGivenButton(CurrentShowCaseIndex);
}

void GameStoreManagerMainMenu::PrevButtonPressed() {
  int count = static_cast<int>(_AssetGroupList.size());
  if (count == 0) return;
  // Wraps at the start: with 3 items, 0 goes to 2, and an index beyond the count, such as 5, also
  // goes to 2. The empty-list check above prevents a result of -1.
  CurrentShowCaseIndex = CurrentShowCaseIndex <= 0 || CurrentShowCaseIndex > count
                             ? count - 1
                             : CurrentShowCaseIndex - 1;
  if (auto* row = WeaponSelectorButtonsMainMenu::GetInstance())
    row->SelectGivenButton(CurrentShowCaseIndex);
}

void GameStoreManagerMainMenu::ShowNewItem(int showcaseIndex) {
  // An index outside the list shows nothing rather than reading past it.
  if (showcaseIndex < 0 || showcaseIndex >= static_cast<int>(_AssetGroupList.size())) return;
  CurrentShowCaseIndex = showcaseIndex;
}

void GameStoreManagerMainMenu::FlushData() {
  // Empties the shared list in place, so the store-data component sees it empty too; the file is
  // unchanged until the next save.
  Records().clear();
}
