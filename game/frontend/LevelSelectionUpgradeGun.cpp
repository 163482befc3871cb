/*
 * Handles the gun-upgrade offer shown before a campaign level. Start stores the shared instance
 * and hides the shortage text, and NotNowPressed takes the offer's buttons away and passes control
 * to LoadingGameManager. The handlers in the method table can be called by name.
 */
#include "frontend/LevelSelectionUpgradeGun.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "frontend/LevelsListManager.h"
#include "frontend/LoadingGameManager.h"
#include "match/LevelDesigner.h"

engine::Ref<LevelSelectionUpgradeGun> LevelSelectionUpgradeGun::Instance;

namespace {
// The static pointer outlives the offer's object, so a reset for it is registered with the other
// process statics.
const bool registered =
    engine::ProcessStatics::Register([] { LevelSelectionUpgradeGun::Instance = nullptr; });
}

LevelSelectionUpgradeGun* LevelSelectionUpgradeGun::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<LevelSelectionUpgradeGun>();
  return Instance.get();
}

void LevelSelectionUpgradeGun::Start() {
  Instance = this;
  if (NotEnoughText) NotEnoughText->gameObject()->SetActive(false);
}

void LevelSelectionUpgradeGun::UpgradeGunWthGold() {
  // Looks the level's upgrade up and changes nothing, as the offer has always done.
  if (LevelsListManager* table = LevelsListManager::GetInstance())
    (void)table->LevelAt(LevelDesigner::CurrentLevelNumberValue);
}

void LevelSelectionUpgradeGun::NotNowPressed() {
  // The buttons go first, so the offer cannot be answered again once loading has been asked for.
  for (auto* g : {&CashButton, &GoldButton, &CloseButton})
    if (*g) (*g)->SetActive(false);
  if (LoadingGameManager* loader = LoadingGameManager::GetInstance()) loader->SceneLoading();
}

// Hides g after timer seconds. The Ref is taken by value, so the coroutine keeps its own copy
// across the wait instead of pointing at the caller's variable, and it is tested again afterwards.
engine::Coroutine LevelSelectionUpgradeGun::SetGameObjectFalse(float timer,
                                                               engine::Ref<engine::GameObject> g) {
  co_await engine::WaitForSeconds{timer};
  if (g) g->SetActive(false);
}

const engine::MethodTable* LevelSelectionUpgradeGun::Methods() const {
  using L = LevelSelectionUpgradeGun;
  static const engine::MethodTable table = engine::MethodTable()
                                               .Add("UpgradeGunWithCash", &L::UpgradeGunWithCash)
                                               .Add("UpgradeGunWthGold", &L::UpgradeGunWthGold)
                                               .Add("NotNowPressed", &L::NotNowPressed);
  return &table;
}
