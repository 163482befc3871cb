/*
 * Refreshes the cash and gold texts every frame and treats Escape as the back button. Going back
 * turns the mode panel on, if one is set, and this object off; the method table offers the same
 * handler by name.
 */
#include "frontend/OfflineGameModeWeaponSelectionManager.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "frontend/WalletTexts.h"

void OfflineGameModeWeaponSelectionManager::Update() {
  ShowLedgerWallet(TotalCash, TotalGold);
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) BackButtonPressed();
}

void OfflineGameModeWeaponSelectionManager::BackButtonPressed() {
  if (OfflineAndOnlineModeSelectionPanel) OfflineAndOnlineModeSelectionPanel->SetActive(true);
  gameObject()->SetActive(false);
}

const engine::MethodTable* OfflineGameModeWeaponSelectionManager::Methods() const {
  static const engine::MethodTable table = engine::MethodTable().Add(
      "BackButtonPressed", &OfflineGameModeWeaponSelectionManager::BackButtonPressed);
  return &table;
}
