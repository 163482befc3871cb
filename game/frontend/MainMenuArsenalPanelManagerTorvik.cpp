/*
 * Runs the arsenal screen around the gun panels: the balances, the gun tabs with their rotating
 * models and light, and the fire rates in the weapon settings. Choosing a tab also makes that gun
 * the one in use and saves the choice. Other code reaches the screen through GetInstance, as a gun
 * panel does after an upgrade so that the new fire rate takes effect.
 */
#include "frontend/MainMenuArsenalPanelManagerTorvik.h"

#include <string>

#include "core/FetchingAndUpdatingGamestoreMainMenu.h"
#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "core/PlayerManagerMainMenu.h"
#include "core/PlayerPrefsValuesAll.h"
#include "core/RemoteValueFetch.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "frontend/ArsenalGunKeys.h"

engine::Ref<MainMenuArsenalPanelManagerTorvik> MainMenuArsenalPanelManagerTorvik::Instance;

namespace {
// Instance is static and can outlast the object it refers to, so a hook that clears it is
// registered with ProcessStatics.
const bool registered =
    engine::ProcessStatics::Register([] { MainMenuArsenalPanelManagerTorvik::Instance = nullptr; });

// The player manager's profile is preferred when it has one, and the fetching manager's is the
// fallback. The result may be null, in which case Update leaves the texts alone.
const PersonalInfoMainMenu* Profile() {
  if (auto* menu = PlayerManagerMainMenu::GetInstance(); menu && menu->PlayerSavedInfo)
    return menu->PlayerSavedInfo.get();
  auto* data = FetchingAndUpdatingPlayerManagerMainMenu::GetInstance();
  return data ? data->PlayerSavedInfo.get() : nullptr;
}
}  // namespace

MainMenuArsenalPanelManagerTorvik* MainMenuArsenalPanelManagerTorvik::GetInstance() {
  // The search covers calls made before Awake has set the reference. The result can still be null
  // when no such object is found.
  if (!Instance) Instance = engine::FindObjectOfType<MainMenuArsenalPanelManagerTorvik>();
  return Instance.get();
}

void MainMenuArsenalPanelManagerTorvik::Awake() {
  Instance = this;
}

void MainMenuArsenalPanelManagerTorvik::OnDestroy() {
  // The test keeps a panel that is being destroyed from clearing a reference that a newer one has
  // already taken.
  if (Instance.get() == this) Instance = nullptr;
}

void MainMenuArsenalPanelManagerTorvik::Update() {
  const PersonalInfoMainMenu* p = Profile();
  if (!p) return;
  if (CashText) CashText->text = std::to_string(p->TotalCash);
  if (GoldText) GoldText->text = std::to_string(p->TotalGold);
}

// Resets all tabs and rotators before marking the chosen one, so no earlier selection remains. A
// number outside 0 to 2 just gives this neutral state and leaves the gun in use unchanged.
void MainMenuArsenalPanelManagerTorvik::ShowGunPanel(int GunNum) {
  for (const auto& tab : GunSelectionButtonsImage) {
    if (!tab) continue;
    tab->sprite = GunSelectionButtonsSprite;
    tab->type = engine::Image::Type::Sliced;
    tab->pixelsPerUnitMultiplier = kTabPixelsPerUnit;
  }
  for (const auto& rotator : GunRotators)
    if (rotator) rotator->SetEnabled(false);
  if (GunNum < 0 || GunNum > 2) {
    if (DirectionalLight) DirectionalLight->intensity = 0.75f;
    return;
  }
  const auto index = static_cast<std::size_t>(GunNum);
  if (index < GunRotators.size() && GunRotators[index]) GunRotators[index]->SetEnabled(true);
  if (index < GunSelectionButtonsImage.size() && GunSelectionButtonsImage[index])
    GunSelectionButtonsImage[index]->sprite.clear();
  static constexpr float kLight[] = {0.75f, 0.3f, 1.f};
  if (DirectionalLight) DirectionalLight->intensity = kLight[index];
  const engine::Ref<engine::Text> names[] = {ScarNameText, Ar15NameText, SniperNameText};
  for (std::size_t i = 0; i < 3; ++i)
    if (names[i]) names[i]->color = i == index ? BlackColor : WhiteColor;
  // Tabs 0, 1 and 2 stand for gun ids 12, 13 and 14, so the tab order must follow the ids.
  const int gunId = 12 + GunNum;
  RemoteValueFetch::DefaultGunIndex = gunId;
  // Saved at once, so no later load of the ledger puts the old gun back.
  if (auto* store = FetchingAndUpdatingGamestoreMainMenu::GetInstance();
      store && store->CurrentDefaultGunId != gunId) {
    store->CurrentDefaultGunId = gunId;
    store->SavePurchaseRecord();
  }
}

void MainMenuArsenalPanelManagerTorvik::BackButtonPressed() {
  gameObject()->SetActive(false);
}

void MainMenuArsenalPanelManagerTorvik::SetFireRatesOfAllGuns() {
  const PlayerPrefsValuesAll* values = PlayerPrefsValuesAll::GetInstance();
  const std::shared_ptr<Ostrel::WeaponSettingSO> settings[] = {ScarSettings, AR15Settings,
                                                               SniperSettings};
  for (int gun = 0; gun < 3; ++gun) {
    ArsenalGunKeys keys;
    // A gun without settings or keys is skipped, and the others are still updated.
    if (!settings[gun] || !ArsenalGunKeys::For(gun, values, keys)) continue;
    // Fire rates are stored as whole hundredths: a stored 15 becomes 0.15. Dividing by a float
    // keeps the fraction.
    settings[gun]->fireRate = static_cast<float>(keys.StoredFireRate()) / 100.f;
  }
}

const engine::MethodTable* MainMenuArsenalPanelManagerTorvik::Methods() const {
  using M = MainMenuArsenalPanelManagerTorvik;
  static const engine::MethodTable table = engine::MethodTable()
                                               .Add("ShowGunPanel", &M::ShowGunPanel)
                                               .Add("BackButtonPressed", &M::BackButtonPressed);
  return &table;
}
