/*
 * Turns a click on a package button into a rewarded video request, and an earned answer into
 * grants on the saved records. Start wires the button to RewardButtonClicked, which raises
 * _awaitingReward once a request is accepted; MyRewardCallback lowers it, then calls GrantPackage
 * and shows the result panel. GrantPackage runs UpdateAfterReward for up to two rewards inside
 * RemoteValueFetch::GrantToSavedRecords, and each of those calls saves the profile and the
 * purchase records.
 */
#include "services/AdsPackagesManagerMainMenu.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/AssetData.h"
#include "core/FetchingAndUpdatingGamestoreMainMenu.h"
#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "core/GameStoreManagerMainMenu.h"
#include "core/PlayerManagerMainMenu.h"
#include "core/RemoteValueFetch.h"
#include "services/AdsCallbackPanelManager.h"
#include "services/RewardedOffer.h"

namespace {
using Type = Rewards::RewardType;
using Amo = AssetData::AmoType;
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

// Adds in 64 bits and caps at 2147483647: 2147483640 plus 10 gives 2147483647, while 3000000000
// plus 10 stays 3000000000. Zero or negative amounts leave the balance alone.
std::uint64_t AddBalance(std::uint64_t balance, int amount) {
  if (amount <= 0) return balance;
  // A balance already past the limit (an old file) is kept; a grant never lowers it.
  std::uint64_t ceiling = std::max<std::uint64_t>(balance, kMax);
  return std::min<std::uint64_t>(balance + static_cast<std::uint64_t>(amount), ceiling);
}

// The saved profile the menu reads (the player-data singleton's live object).
PersonalInfoMainMenu* SavedProfile() {
  if (auto* menu = PlayerManagerMainMenu::GetInstance(); menu && menu->PlayerSavedInfo)
    return menu->PlayerSavedInfo.get();
  // Falls back to the data holder when the menu manager or its profile is absent; the result may
  // be null, so callers test it.
  auto* data = FetchingAndUpdatingPlayerManagerMainMenu::GetInstance();
  return data ? data->PlayerSavedInfo.get() : nullptr;
}

void AddItems(int assetId, Amo category, int amount) {
  auto* store = GameStoreManagerMainMenu::GetInstance();
  if (!store || amount <= 0) return;
  // Counts are 32-bit: the grant stops at the limit rather than wrapping negative.
  std::int64_t have = 0;
  if (store->PurchasedRecords)
    for (const PurchaseRecord& r : *store->PurchasedRecords)
      if (r.AssetId == assetId) have = r.PurchaseCount;
  // With 2147483600 held, room is 47, so a grant of 500 adds 47; at the limit the store is asked
  // to add 0.
  std::int64_t room = std::max<std::int64_t>(kMax - have, 0);
  store->AddAsset(assetId, category, static_cast<int>(std::min<std::int64_t>(amount, room)));
}
}  // namespace

void AdsPackagesManagerMainMenu::Start() {
  _rewardClickButton = GetComponent<engine::Button>();
  if (!_rewardClickButton) return;
  engine::Ref<AdsPackagesManagerMainMenu> self(this);
  _rewardClickButton->onClick.AddListener([self] {
    if (self) self->RewardButtonClicked();
  });
}

void AdsPackagesManagerMainMenu::RewardButtonClicked() {
  using Callback = Zelkora::AdManager::AdRequestHandler::RewardCallback;
  if (RequestRewardedVideo(Callback::Bind(this, &AdsPackagesManagerMainMenu::MyRewardCallback))) {
    _awaitingReward = true;
    return;
  }
  if (auto* panels = AdsCallbackPanelManager::GetInstance()) panels->DisplayAdsNotAvailablePanel();
}

void AdsPackagesManagerMainMenu::MyRewardCallback(Zelkora::AdManager::RewardCallbackData data) {
  if (!_awaitingReward) return;
  // Lowered before the outcome is checked, so a video that was not earned also ends the request
  // and a second delivery cannot pay.
  _awaitingReward = false;
  if (data != Zelkora::AdManager::RewardCallbackData::Earned) return;
  GrantPackage(RewardsList);
  if (auto* panels = AdsCallbackPanelManager::GetInstance())
    panels->DisplayRewardEarnedPanel(RewardsList);
}

void AdsPackagesManagerMainMenu::GrantPackage(const std::vector<Rewards>& list) {
  // Without the menu's data holders there are no saved records to grant to, and reloading the
  // ledger from nothing would empty it.
  if (!FetchingAndUpdatingPlayerManagerMainMenu::GetInstance() ||
      !FetchingAndUpdatingGamestoreMainMenu::GetInstance())
    return;
  RemoteValueFetch::GrantToSavedRecords([&list] {
    // A list with one reward grants one and an empty list grants none; entries past the second are
    // ignored.
    for (std::size_t i = 0; i < std::min<std::size_t>(list.size(), 2); ++i)
      UpdateAfterReward(list[i]);
    return true;
  });
}

// The numbers passed to AddItems are store asset ids, and each must stay paired with the category
// beside it. Both records are saved after the switch, whichever kind was granted.
void AdsPackagesManagerMainMenu::UpdateAfterReward(const Rewards& reward) {
  switch (reward.Type) {
    case Type::CASH:
      if (PersonalInfoMainMenu* p = SavedProfile())
        p->TotalCash = AddBalance(p->TotalCash, reward.Amount);
      break;
    case Type::GOLD:
      if (PersonalInfoMainMenu* p = SavedProfile())
        p->TotalGold = AddBalance(p->TotalGold, reward.Amount);
      break;
    case Type::SCAR_BULLET:
      AddItems(2, Amo::Bullet, reward.Amount);
      break;
    case Type::AR15_BULLET:
      AddItems(6, Amo::Bullet, reward.Amount);
      break;
    case Type::SNIPER_BULLET:
      AddItems(8, Amo::Bullet, reward.Amount);
      break;
    case Type::GRENADE:
      AddItems(9, Amo::Grenade, reward.Amount);
      break;
    case Type::HELMET:
      AddItems(10, Amo::Helmet, reward.Amount);
      break;
    case Type::KELVAR:
      AddItems(11, Amo::Kelvar, reward.Amount);
      break;
  }
  if (auto* data = FetchingAndUpdatingPlayerManagerMainMenu::GetInstance())
    data->SavePersonalInfoWithUIUpdate();
  if (auto* store = FetchingAndUpdatingGamestoreMainMenu::GetInstance())
    store->SavePurchaseRecord();
}

const engine::MethodTable* AdsPackagesManagerMainMenu::Methods() const {
  static const engine::MethodTable table = engine::MethodTable().Add(
      "RewardButtonClicked", &AdsPackagesManagerMainMenu::RewardButtonClicked);
  return &table;
}
