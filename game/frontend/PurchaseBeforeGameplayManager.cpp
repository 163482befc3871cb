/*
 * Runs the shop shown before a match. Awake writes the prices, and Start and each purchase call
 * Refresh, which redraws counts and buttons from the balances in RemoteValueFetch and the armour
 * flags in GameModeManager. A purchase checks the price, applies the item, takes the payment,
 * saves and refreshes, in that order. Closing the panel lets the match begin.
 */
#include "frontend/PurchaseBeforeGameplayManager.h"

#include <string>

#include "combat/MonsterController.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/GameModeManager.h"
#include "match/StartGamePlayManager.h"
#include "match/UIManagerGameplay.h"

namespace {
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}
void Hide(const engine::Ref<engine::Button>& button) {
  if (button) button->gameObject()->SetActive(false);
}
void Disable(const engine::Ref<engine::Button>& button) {
  if (button) button->interactable = false;
}
}  // namespace

const engine::MethodTable* PurchaseBeforeGameplayManager::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("BuyHelmetPressed", &PurchaseBeforeGameplayManager::BuyHelmetPressed)
          .Add("BuyKelvarPressed", &PurchaseBeforeGameplayManager::BuyKelvarPressed)
          .Add("BuyGrenadePressed", &PurchaseBeforeGameplayManager::BuyGrenadePressed)
          .Add("CloseButtonPressed", &PurchaseBeforeGameplayManager::CloseButtonPressed);
  return &table;
}

void PurchaseBeforeGameplayManager::Awake() {
  SetText(GrenadePriceText, std::to_string(GrenadePrice));
  SetText(KelvarPriceText, std::to_string(KelvarPrice));
  SetText(HelmetPriceText, std::to_string(HelmetPrice));
}

void PurchaseBeforeGameplayManager::Start() {
  Refresh();
}

// Works in one direction: buttons are hidden or disabled here and not brought back. With 100 cash
// and a price of 60, one purchase leaves 40 and the grenade button is disabled.
void PurchaseBeforeGameplayManager::Refresh() {
  _totalGrenades = RemoteValueFetch::GrenadesNumber;
  SetText(NumberOfGrenadesText,
          std::to_string(_totalGrenades) + "/" + std::to_string(kFullGrenades));
  if (_totalGrenades >= kFullGrenades) {
    Hide(GrenadeBuyButton);
    if (GrenadeFullText) GrenadeFullText->gameObject()->SetActive(true);
  }
  if (RemoteValueFetch::TotalCash < GrenadePrice) Disable(GrenadeBuyButton);
  // Armour counts as owned if it is in stock or was put on for this match, so the flag must be set
  // before Refresh runs.
  if (RemoteValueFetch::JackerNumber > 0 || GameModeManager::IsUsingKelvar) {
    Hide(KelvarBuyButton);
    SetText(NumberOfKelvarText, "1/1");
  }
  if (RemoteValueFetch::HelmetNumber > 0 || GameModeManager::IsUsingHelmet) {
    Hide(HelmetBuyButton);
    SetText(NumberOfHelmetText, "1/1");
  }
  if (RemoteValueFetch::TotalGold < KelvarPrice) Disable(KelvarBuyButton);
  if (RemoteValueFetch::TotalGold < HelmetPrice) Disable(HelmetBuyButton);
  // Kept off while the panel is open; CloseButtonPressed turns it on.
  if (BlackScreenFader) BlackScreenFader->SetActive(false);
}

bool PurchaseBeforeGameplayManager::ArmourTheUser() {
  auto* hud = UIManagerGameplay::GetInstance();
  MonsterController* user = hud ? hud->Player.get() : nullptr;
  // The player may not exist yet, and the callers then stop before taking any gold.
  if (!user) return false;
  // Helmet and body armour add to the same pool: with a main health of 100, each gives 50 and both
  // give 100.
  user->KelvarHealth += user->MainHealth / 2;
  return true;
}

// Each purchase is saved at once, so a match left early keeps what was paid for.
void PurchaseBeforeGameplayManager::BuyGrenadePressed() {
  // Checked here as well as through the button's state, so the balance cannot go below zero by
  // this purchase.
  if (RemoteValueFetch::TotalCash < GrenadePrice) return;
  RemoteValueFetch::TotalCash -= GrenadePrice;
  RemoteValueFetch::GrenadesNumber += 1;
  RemoteValueFetch::UpdatePurchasedData();
  Refresh();
}

void PurchaseBeforeGameplayManager::BuyKelvarPressed() {
  if (RemoteValueFetch::TotalGold < KelvarPrice) return;
  // Gold for armour nobody wears would be lost.
  if (!ArmourTheUser()) return;
  GameModeManager::IsUsingKelvar = true;
  RemoteValueFetch::TotalGold -= KelvarPrice;
  RemoteValueFetch::UpdatePurchasedData();
  Refresh();
}

void PurchaseBeforeGameplayManager::BuyHelmetPressed() {
  if (RemoteValueFetch::TotalGold < HelmetPrice) return;
  // Comes after the price check because it changes the player's armour at once.
  if (!ArmourTheUser()) return;
  GameModeManager::IsUsingHelmet = true;
  RemoteValueFetch::TotalGold -= HelmetPrice;
  RemoteValueFetch::UpdatePurchasedData();
  Refresh();
}

void PurchaseBeforeGameplayManager::CloseButtonPressed() {
  // This flag is what holds the match back, so it is cleared before the panel hides itself.
  StartGamePlayManager::WaitForGameToStart = false;
  if (BlackScreenFader) BlackScreenFader->SetActive(true);
  gameObject()->SetActive(false);
}
