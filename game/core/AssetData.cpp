#include "core/AssetData.h"

#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "core/PlayerManagerMainMenu.h"

bool AssetData::IsBuyable() const {
  // The menu's loaded copy first; it is the singleton's live profile once loaded.
  const PersonalInfoMainMenu* profile = nullptr;
  if (auto* menu = PlayerManagerMainMenu::GetInstance(); menu && menu->PlayerSavedInfo)
    profile = menu->PlayerSavedInfo.get();
  else if (auto* data = FetchingAndUpdatingPlayerManagerMainMenu::GetInstance())
    profile = data->PlayerSavedInfo.get();
  if (!profile) return false;
  std::uint64_t balance = CashType == PurchaseType::Gold ? profile->TotalGold : profile->TotalCash;
  return balance >= Price;
}
