/*
 * Hides three panels at start and flips one of them at each button press. The panels are
 * independent: opening one does not close another.
 */
#include "frontend/HomeUIManager.h"

#include "engine/core/GameObject.h"

namespace {
void Toggle(const engine::Ref<engine::GameObject>& panel) {
  // Works from the panel's own active flag, so no separate open state has to be kept in step.
  if (panel) panel->SetActive(!panel->activeSelf());
}
}  // namespace

void HomeUIManager::Start() {
  // The loop goes over pointers to the fields and skips those not assigned.
  for (auto* panel : {&PlayersProfilePanel, &GunShopPanel, &SettingsPanel})
    if (*panel) (*panel)->SetActive(false);
}

void HomeUIManager::PlayersProfileButtonPressed() {
  Toggle(PlayersProfilePanel);
}
void HomeUIManager::GunShopButtonPressed() {
  Toggle(GunShopPanel);
}
void HomeUIManager::SettingsButtonPressed() {
  Toggle(SettingsPanel);
}

const engine::MethodTable* HomeUIManager::Methods() const {
  using H = HomeUIManager;
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("PlayersProfileButtonPressed", &H::PlayersProfileButtonPressed)
          .Add("GunShopButtonPressed", &H::GunShopButtonPressed)
          .Add("SettingsButtonPressed", &H::SettingsButtonPressed);
  return &table;
}
