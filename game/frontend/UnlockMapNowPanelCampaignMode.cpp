/*
 * Offers a locked map for cash, gold or wins. Update greys out the buttons the player cannot use,
 * and each press handler tests its own condition again before acting. The cash and gold handlers
 * take the price from the shared totals first; all three routes end in Unlock, which stores the
 * flag, updates the map's card and closes the panel.
 */
#include "frontend/UnlockMapNowPanelCampaignMode.h"

#include "core/Constants.h"
#include "core/PlayerPrefsValuesAll.h"
#include "core/RemoteValueFetch.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "frontend/CampaignModeMapDetails.h"
#include "frontend/CampaignModeMapSelectionManager.h"
#include "frontend/FourVs4MapSelectionPanelManager.h"

bool UnlockMapNowPanelCampaignMode::IsWinter() const {
  return MapToUnlock == Constants::WinterMap;
}

bool UnlockMapNowPanelCampaignMode::IsKnownMap() const {
  // IsWinter alone treats every other name as the sci-fi map, so the press handlers call this
  // first to keep an unknown name from unlocking it.
  return IsWinter() || MapToUnlock == Constants::SciFiMap;
}

int UnlockMapNowPanelCampaignMode::WinsNeededToUnlock() const {
  const PlayerPrefsValuesAll* values = PlayerPrefsValuesAll::GetInstance();
  // Without the values object the requirement becomes the largest int, which keeps the wins route
  // shut rather than free.
  if (!values) return INT32_MAX;
  return IsWinter() ? values->WinterMapWinNeed : values->SciFiMapWinNeed;
}

void UnlockMapNowPanelCampaignMode::Update() {
  if (BuyWithCashButton)
    BuyWithCashButton->interactable = RemoteValueFetch::TotalCash >= MapCashPrice;
  if (BuyWithGoldButton)
    BuyWithGoldButton->interactable = RemoteValueFetch::TotalGold >= MapGoldPrice;
  if (UnlockWithWinsButton)
    UnlockWithWinsButton->interactable =
        PlayerPrefsValuesAll::TotalGameWin4Vs4 + PlayerPrefsValuesAll::TotalGameWinCampaignMode >=
        WinsNeededToUnlock();
}

void UnlockMapNowPanelCampaignMode::Unlock(bool selectMap) {
  // The stored flag is written whether or not a card is assigned.
  engine::Prefs::SetInt(IsWinter() ? Constants::IsWinterMapUnlocked : Constants::IsSciFiMapUnlocked,
                        1);
  if (CampaignModeMapDetails* card = (IsWinter() ? WinterMapDetails : ScifiMapDetails).get())
    card->UnlockThisMap();
  if (selectMap && ThisGameType == GameType::FourVsFour) {
    // The map panels take a number: 4 for the winter map, 5 for the sci-fi map.
    const int map = IsWinter() ? 4 : 5;
    // The shared map panel stands in when the team-match panel is not in the scene.
    if (FourVsfourMapSelection)
      FourVsfourMapSelection->SetMap(map);
    else if (auto* panel = CampaignModeMapSelectionManager::GetInstance())
      panel->EpisodesPanelPressed(map);
  }
  gameObject()->SetActive(false);
}

void UnlockMapNowPanelCampaignMode::UnlockWithCashPressed() {
  if (!IsKnownMap()) return;
  // The price taken is the one tested.
  const int price = IsWinter() ? CampaignModeMapDetails::WinterMapCashPrice
                               : CampaignModeMapDetails::ScifiMapCashPrice;
  // A negative price is refused because subtracting it would raise the total. With 500 cash and a
  // price of 300 the purchase goes through and leaves 200.
  if (price < 0 || RemoteValueFetch::TotalCash < price) return;
  RemoteValueFetch::TotalCash -= price;
  RemoteValueFetch::UpdatePurchasedData();
  Unlock(true);
}

void UnlockMapNowPanelCampaignMode::UnlockWithGoldPressed() {
  if (!IsKnownMap()) return;
  const int price = IsWinter() ? CampaignModeMapDetails::WinterMapGoldPrice
                               : CampaignModeMapDetails::ScifiMapGoldPrice;
  // Same rule as for cash; a total exactly equal to the price is enough.
  if (price < 0 || RemoteValueFetch::TotalGold < price) return;
  RemoteValueFetch::TotalGold -= price;
  RemoteValueFetch::UpdatePurchasedData();
  Unlock(false);
}

void UnlockMapNowPanelCampaignMode::UnlockWithWinsPressed() {
  if (!IsKnownMap()) return;
  // Wins from both modes are added together and are not spent: 3 and 4 meet a requirement of 7.
  if (PlayerPrefsValuesAll::TotalGameWin4Vs4 + PlayerPrefsValuesAll::TotalGameWinCampaignMode <
      WinsNeededToUnlock())
    return;
  Unlock(true);
}

void UnlockMapNowPanelCampaignMode::ClosePressed() {
  gameObject()->SetActive(false);
}

const engine::MethodTable* UnlockMapNowPanelCampaignMode::Methods() const {
  using U = UnlockMapNowPanelCampaignMode;
  // Built on the first call and kept for the whole run, so the returned pointer stays valid.
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("UnlockWithCashPressed", &U::UnlockWithCashPressed)
          .Add("UnlockWithGoldPressed", &U::UnlockWithGoldPressed)
          .Add("UnlockWithWinsPressed", &U::UnlockWithWinsPressed)
          .Add("ClosePressed", &U::ClosePressed);
  return &table;
}
