/*
 * Runs the gun screen by position in AllGuns. Awake sorts the guns by WeaponIndex, splits them by
 * kind and raises the static rating maxima. After that, a category press shows the gun in use of
 * that kind, and ShowGunByIndex swaps the visible gun object, its details and the buttons.
 * IsGunSelectionBeforeGamePlay switches between the main menu and pre-match behaviour; the use
 * button and the campaign warning matter only in the latter. The chosen weapons live in
 * NewGunsUnlockDetails, not here.
 */
#include "frontend/NewGunsArsenalPanelManager.h"

#include <algorithm>

#include "combat/WeaponType.h"
#include "core/Constants.h"
#include "core/GunsDetailsArsenalPanel.h"
#include "core/NewGunsUnlockDetails.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frontend/ArsenalScrollViewManager.h"
#include "frontend/GunSelectBeforeGameplay.h"
#include "frontend/GunsDetailDisplay.h"
#include "frontend/MainMenuSoldierVisible.h"
#include "match/GameModeManager.h"

engine::Ref<NewGunsArsenalPanelManager> NewGunsArsenalPanelManager::Instance;
int NewGunsArsenalPanelManager::MaxImpact = 0;
float NewGunsArsenalPanelManager::MaxHandling = 0.f;
float NewGunsArsenalPanelManager::MaxAccuracy = 0.f;
float NewGunsArsenalPanelManager::MaxRange = 0.f;

namespace {
// Awake only ever raises the maxima through std::max, so this callback is what brings them back to
// zero, along with clearing the instance.
const bool registered = engine::ProcessStatics::Register([] {
  NewGunsArsenalPanelManager::Instance = nullptr;
  NewGunsArsenalPanelManager::MaxImpact = 0;
  NewGunsArsenalPanelManager::MaxHandling = 0.f;
  NewGunsArsenalPanelManager::MaxAccuracy = 0.f;
  NewGunsArsenalPanelManager::MaxRange = 0.f;
});

using Ostrel::WeaponType;

// Null when the reference is empty, the object has no details component, or the component has no
// setting.
const Ostrel::WeaponSettingSO* SettingOf(const engine::Ref<engine::GameObject>& gun) {
  auto* d = gun ? gun->GetComponent<GunsDetailsArsenalPanel>() : nullptr;
  return d ? d->WeaponsSetting.get() : nullptr;
}
void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
bool Campaign() {
  return GameModeManager::GameMode == Constants::GameModeCampaign;
}
}  // namespace

// Instance is assigned in Start, so a caller that comes earlier gets the object through the scene
// search.
NewGunsArsenalPanelManager* NewGunsArsenalPanelManager::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<NewGunsArsenalPanelManager>();
  return Instance.get();
}

void NewGunsArsenalPanelManager::Awake() {
  // PressCategory passes a WeaponIndex as a position in AllGuns, which fits when the indexes run
  // from 0 without gaps: guns with indexes 2, 0, 1 end up as 0, 1, 2. A gun without a setting
  // sorts as 0, and equal indexes keep their order.
  std::stable_sort(AllGuns.begin(), AllGuns.end(), [](const auto& a, const auto& b) {
    const auto *sa = SettingOf(a), *sb = SettingOf(b);
    return (sa ? sa->WeaponIndex : 0) < (sb ? sb->WeaponIndex : 0);
  });
  // Runs after the sort so that the lists by kind are in WeaponIndex order too.
  for (const auto& gun : AllGuns) {
    const Ostrel::WeaponSettingSO* s = SettingOf(gun);
    if (!s) continue;
    if (s->weaponType == WeaponType::PistolGun) Pistols.push_back(gun);
    if (s->weaponType == WeaponType::RifleGun) Rifles.push_back(gun);
    if (s->weaponType == WeaponType::SniperGun) Snipers.push_back(gun);
    MaxImpact = std::max(MaxImpact, s->BulletPowerVal);
    // The rating is cut to a whole number: a force of 0.257 gives 25.
    MaxAccuracy =
        std::max(MaxAccuracy, static_cast<float>(static_cast<int>(s->airResistanceForce * 100.f)));
    // Lighter guns handle better: a weight of 4 gives 25 and a weight of 2 gives 50. The test
    // keeps a zero weight from dividing by zero.
    if (s->WeaponsWeight > 0.f) MaxHandling = std::max(MaxHandling, 100.f / s->WeaponsWeight);
    MaxRange = std::max(MaxRange, static_cast<float>(static_cast<int>(s->bulletInitialVelocity)));
  }
}

void NewGunsArsenalPanelManager::Start() {
  Instance = this;
  _currentGunIndex = 0;
  // Every catalogue gun is owned: the highest of each kind.
  MaxPistolUnlocked = std::max(0, static_cast<int>(Pistols.size()) - 1);
  // Five rifles give 4; an empty list gives 0 rather than -1.
  MaxRifleUnlocked = std::max(0, static_cast<int>(Rifles.size()) - 1);
  MaxSniperUnlocked = std::max(0, static_cast<int>(Snipers.size()) - 1);
}

// Null for an index out of range, an empty slot or a gun object without details, so callers need
// just one test.
GunsDetailsArsenalPanel* NewGunsArsenalPanelManager::DetailsAt(int index) const {
  if (index < 0 || index >= static_cast<int>(AllGuns.size()) || !AllGuns[index]) return nullptr;
  return AllGuns[index]->GetComponent<GunsDetailsArsenalPanel>();
}

// The first three guns stay at the left end and the last three at the right, with even steps
// between. For 10 guns, indexes 0 to 3 give 0, index 5 gives 2 / 4 = 0.5, and 7 to 9 give 1.
float NewGunsArsenalPanelManager::ScrollValueFor(int index, int count) {
  if (index <= 2) return 0.f;
  if (index > count - 4) return 1.f;
  if (count <= 6) return 0.f;
  return static_cast<float>(index - 3) / static_cast<float>(count - 6);
}

void NewGunsArsenalPanelManager::ShowGunByIndex(int index) {
  GunsDetailsArsenalPanel* details = DetailsAt(index);
  // Leaves before anything is touched, so a bad index keeps the current gun on screen.
  if (!details) return;
  if (_currentGunIndex >= 0 && _currentGunIndex < static_cast<int>(AllGuns.size()))
    SetActive(AllGuns[_currentGunIndex], false);
  // The old gun is hidden before the new one is shown; in the reverse order, selecting the same
  // gun again would leave it hidden.
  _currentGunIndex = index;
  SetActive(AllGuns[index], true);
  if (GunsDetailDisplay* display = GunsDetailDisplay::GetInstance())
    display->ShowNewGunsDetails(*details);
  // Every gun is owned.
  SetActive(BuyButton, false);
  SetActive(PriceDetail, false);
  SetActive(OwnText, true);
  SetActive(BuyConfirmationPanel, false);
  // A positive cash price wins over the gold price: cash 500 shows "500" with the cash image, cash
  // 0 and gold 20 shows "20" with the gold image.
  const bool cash = details->CashPrice > 0;
  if (PriceText) PriceText->text = std::to_string(cash ? details->CashPrice : details->GoldPrice);
  SetActive(BuyButtonCashImage, cash);
  SetActive(BuyButtonsGoldImage, !cash);
  // The main menu stops here with the owned text showing. Before a match that text gives way to
  // the use button.
  if (!IsGunSelectionBeforeGamePlay) return;
  SetActive(OwnText, false);
  const Ostrel::WeaponSettingSO* s = details->WeaponsSetting.get();
  bool inUse = false;
  // Each kind has its own gun in use, so the index is compared only within the gun's kind. Without
  // a setting, inUse stays false and the button shows.
  if (s) {
    if (s->weaponType == WeaponType::RifleGun)
      inUse = s->WeaponIndex == NewGunsUnlockDetails::CurrentUsingRifleIndex;
    else if (s->weaponType == WeaponType::SniperGun)
      inUse = s->WeaponIndex == NewGunsUnlockDetails::CurrentUsingSniperIndex;
    else if (s->weaponType == WeaponType::PistolGun)
      inUse = s->WeaponIndex == NewGunsUnlockDetails::CurrentUsingPistolIndex;
  }
  SetActive(UseButton, !inUse);
  CheckAndShowWarningPanel();
}

void NewGunsArsenalPanelManager::ShowGunByIndex(int index, bool changeScrollValue) {
  ShowGunByIndex(index);
  if (changeScrollValue && GunsSelectionScrollBar)
    GunsSelectionScrollBar->SetHorizontalNormalizedPosition(
        ScrollValueFor(index, static_cast<int>(AllGuns.size())));
}

// The kind is 0 for pistols, 1 for rifles and 2 for snipers, matching the order of the lists
// below.
void NewGunsArsenalPanelManager::PressCategory(int kind) {
  const std::vector<engine::Ref<engine::Button>>* lists[] = {
      &PistolSelectionButtons, &RiflesSelectionButtons, &SniperSelectionButtons};
  // Before a campaign match the other kinds' buttons stay in view but cannot be pressed; otherwise
  // they are hidden.
  const bool keepOthersVisible = IsGunSelectionBeforeGamePlay && Campaign();
  for (int k = 0; k < 3; ++k)
    for (const auto& b : *lists[k]) {
      if (!b) continue;
      if (k == kind) {
        b->gameObject()->SetActive(true);
        // An earlier press of another category may have disabled this button, so being active is
        // not enough.
        b->interactable = true;
      } else if (keepOthersVisible) {
        b->interactable = false;
      } else {
        b->gameObject()->SetActive(false);
      }
    }
  const int inUse = kind == 0   ? NewGunsUnlockDetails::CurrentUsingPistolIndex
                    : kind == 1 ? NewGunsUnlockDetails::CurrentUsingRifleIndex
                                : NewGunsUnlockDetails::CurrentUsingSniperIndex;
  // The weapon in use is shown and scrolled to first, then the row marks the same index.
  ShowGunByIndex(inUse, true);
  if (ArsenalScrollViewManager* row = ScrollerManager.get()) {
    if (kind == 0) row->PistolsShowing(inUse);
    if (kind == 1) row->RiflesShowing(inUse);
    if (kind == 2) row->SniperShowing(inUse);
  }
}

void NewGunsArsenalPanelManager::PistolCategoriePressed() {
  PressCategory(0);
}
void NewGunsArsenalPanelManager::RifleCategoriePressed() {
  PressCategory(1);
}
void NewGunsArsenalPanelManager::SniperCategoriePressed() {
  PressCategory(2);
}

// The choice is stored before the warning check, which reads the weapon in use from
// NewGunsUnlockDetails.
void NewGunsArsenalPanelManager::UseButtonPressed() {
  if (ScrollerManager) ScrollerManager->ShowUsingTextOfIndex(_currentGunIndex);
  GunsDetailsArsenalPanel* details = DetailsAt(_currentGunIndex);
  if (details && details->WeaponsSetting)
    if (NewGunsUnlockDetails* catalogue = NewGunsUnlockDetails::GetInstance())
      catalogue->SetCurrentUsingWeapon(*details->WeaponsSetting);
  CheckAndShowWarningPanel();
}

// The way back depends on where the screen was opened: before a match the checker panel closes
// too, in the main menu the soldier becomes visible again.
void NewGunsArsenalPanelManager::BackButtonPressed() {
  SetActive(ArsenalPanel, false);
  if (IsGunSelectionBeforeGamePlay)
    SetActive(InterCheckerPanelBeforeGameStart, false);
  else
    MainMenuSoldierVisible::Make(true);
}

void NewGunsArsenalPanelManager::CheckAndShowWarningPanel() {
  if (!IsGunSelectionBeforeGamePlay || !Campaign()) return;
  if (GunSelectBeforeGameplay* choice = GunSelectBeforeGameplay::GetInstance())
    choice->CheckAndShowWarningPanel(NewGunsUnlockDetails::CampaignModeCurrentUsingWeaponIndex,
                                     AllGuns, choice->WarningInGunDetailsPanel.get());
}

const engine::MethodTable* NewGunsArsenalPanelManager::Methods() const {
  using N = NewGunsArsenalPanelManager;
  // Built once, on the first call. ShowGunByIndex is overloaded, so the cast is needed to pick the
  // version that takes only an index.
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("ShowGunByIndex", static_cast<void (N::*)(int)>(&N::ShowGunByIndex))
          .Add("PistolCategoriePressed", &N::PistolCategoriePressed)
          .Add("RifleCategoriePressed", &N::RifleCategoriePressed)
          .Add("SniperCategoriePressed", &N::SniperCategoriePressed)
          .Add("UseButtonPressed", &N::UseButtonPressed)
          .Add("BackButtonPressed", &N::BackButtonPressed);
  return &table;
}
