/*
 * Shows either the price or the video mark for one arsenal item, depending on the player's
 * balance. Start picks the item's price and currency once from its type and hides both marks.
 * Update then rereads the balances each frame and switches the two marks in opposition. The _known
 * flag links the two steps, holding Update back until a type has matched.
 */
#include "frontend/MainMenuArsenalShowPriceAndBuyButton.h"

#include <algorithm>
#include <limits>

#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "core/GameStoreManagerMainMenu.h"
#include "core/PlayerManagerMainMenu.h"
#include "core/RemoteValueFetch.h"

namespace {
int Price(int assetId) {
  auto* store = GameStoreManagerMainMenu::GetInstance();
  if (!store) return 0;
  // The first entry with the id wins. The price is unsigned, so it is capped before the cast:
  // 3,000,000,000 becomes 2,147,483,647 instead of a negative number.
  for (const AssetData& a : store->AssetDataInfo)
    if (a.AssetID == assetId)
      return static_cast<int>(std::min<std::uint32_t>(a.Price, std::numeric_limits<int>::max()));
  return 0;
}
}  // namespace

void MainMenuArsenalShowPriceAndBuyButton::Start() {
  switch (TypeOfArmor) {
    case ArmorType::grenade:
      // The leading :: is needed because the member Price hides the function of the same name.
      Price = ::Price(9);
      Currency = Ostrel::CurrencyType::cash;
      _known = true;
      break;
    case ArmorType::Kelvar:
      Price = ::Price(11);
      Currency = Ostrel::CurrencyType::gold;
      _known = true;
      break;
    case ArmorType::Helmet:
      Price = ::Price(10);
      Currency = Ostrel::CurrencyType::gold;
      _known = true;
      break;
  }
  if (PriceObject) PriceObject->SetActive(false);
  if (AdVideoImage) AdVideoImage->SetActive(false);
}

void MainMenuArsenalShowPriceAndBuyButton::Update() {
  if (!_known) return;
  const PersonalInfoMainMenu* p = nullptr;
  // The menu's own profile comes first. The fetching manager is asked only when that manager or
  // its profile is absent, and with neither the marks keep their last state.
  if (auto* menu = PlayerManagerMainMenu::GetInstance(); menu && menu->PlayerSavedInfo)
    p = menu->PlayerSavedInfo.get();
  else if (auto* data = FetchingAndUpdatingPlayerManagerMainMenu::GetInstance())
    p = data->PlayerSavedInfo.get();
  if (!p) return;
  _totalCash = RemoteValueFetch::ToLedgerBalance(p->TotalCash);
  _totalGold = RemoteValueFetch::ToLedgerBalance(p->TotalGold);
  // An equal balance counts as enough: a price of 500 with 500 in the item's currency is covered,
  // 499 is not.
  const bool covered = (Currency == Ostrel::CurrencyType::cash ? _totalCash : _totalGold) >= Price;
  if (PriceObject) PriceObject->SetActive(covered);
  if (AdVideoImage) AdVideoImage->SetActive(!covered);
}
