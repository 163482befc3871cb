#include "scenes/GunShopScreen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "combat/PointerWithinGunImageTest.h"
#include "combat/WeaponType.h"
#include "core/GunCatalogueData.h"
#include "core/GunsDetailsArsenalPanel.h"
#include "core/NewGunsUnlockDetails.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/ArsenalScrollViewManager.h"
#include "frontend/DetailsHiderDuringRotation.h"
#include "frontend/GunShopScrollView.h"
#include "frontend/GunsDetailDisplay.h"
#include "frontend/MainMenuSoldierVisible.h"
#include "frontend/NewGunsArsenalPanelManager.h"
#include "frontend/WeaponRotator3D.h"
#include "scenes/MenuUi.h"

namespace scenes {

using engine::GameObject;

GameObject* PlaceGunArsenal(MenuUi& ui, NewGunsArsenalPanelManager& arsenal, GameObject& panel,
                            const GunCatalogueData& data) {
  NewGunsArsenalPanelManager* screen = &arsenal;
  engine::Transform* p = panel.transform();

  // The details that fade while the player turns the gun.
  GameObject* details = ui.Panel(p, "GunDetails");
  auto* hider = details->AddComponent<DetailsHiderDuringRotation>();
  hider->ArsenalCanvasGroup = details->AddComponent<engine::CanvasGroup>();
  auto* ratings = details->AddComponent<GunsDetailDisplay>();
  engine::Transform* d = details->transform();
  ratings->GunsName = ui.Label(d, "GunsName");
  ratings->ImpactText = ui.Label(d, "ImpactText");
  ratings->RangeText = ui.Label(d, "RangeText");
  ratings->HandlingText = ui.Label(d, "HandlingText");
  ratings->AccuracyText = ui.Label(d, "AccuracyText");

  // The picture a drag must start on to turn the gun.
  engine::Image* picture = ui.Picture(p, "GunImage");
  auto* pointer = panel.AddComponent<PointerWithinGunImageTest>();
  pointer->GunRect = picture->gameObject()->GetComponent<engine::RectTransform>();

  // In WeaponIndex order, as the screen and the catalogue sort theirs, so a gun's button, its
  // object and its catalogue entry share one position.
  std::vector<GunTemplate> sorted = data.guns;
  std::stable_sort(sorted.begin(), sorted.end(), [](const GunTemplate& a, const GunTemplate& b) {
    return (a.weaponSetting ? a.weaponSetting->WeaponIndex : 0) <
           (b.weaponSetting ? b.weaponSetting->WeaponIndex : 0);
  });

  // One object per catalogue gun, shown one at a time; each turns while shown.
  GameObject* stand = GameObject::Create("GunStand", p);
  for (const GunTemplate& gun : sorted) {
    if (!gun.weaponSetting) continue;
    GameObject* model =
        GameObject::Create("Gun_" + gun.weaponSetting->weaponName, stand->transform());
    model->AddComponent<GunsDetailsArsenalPanel>()->WeaponsSetting = gun.weaponSetting;
    model->AddComponent<WeaponRotator3D>();
    model->SetActive(false);
    screen->AllGuns.emplace_back(model);
  }

  // The row of gun buttons, in the same order.
  GameObject* rowObject = ui.Panel(p, "GunsSelectionRow");
  auto* row = rowObject->AddComponent<ArsenalScrollViewManager>();
  // No shop rectangles to lay out: its anchors would move the gun buttons out of their cells.
  rowObject->AddComponent<GunShopScrollView>();
  screen->ScrollerManager = row;
  row->PistolsSelectionButtonHighLight = ui.Panel(p, "PistolsSelectionButtonHighLight", false);
  row->RifleSelectionButtonHighlight = ui.Panel(p, "RifleSelectionButtonHighlight", false);
  row->SniperSelectButtonHighlight = ui.Panel(p, "SniperSelectButtonHighlight", false);
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    const auto& s = sorted[i].weaponSetting;
    const int index = static_cast<int>(i);
    engine::Button* b = ui.Button(rowObject->transform(), "ShowGunByIndex" + std::to_string(i));
    engine::Image* icon = ui.Picture(b->transform(), "Icon");
    // The icon takes the button's presses, as its target graphic.
    icon->raycastTarget = true;
    b->targetGraphic = icon;
    ui.Picture(b->transform(), "Frame");
    ui.Label(b->transform(), "Status")->gameObject()->SetActive(false);
    ui.Picture(b->transform(), "Lock");
    b->onClick.AddListener([screen = engine::Ref<NewGunsArsenalPanelManager>(screen), index] {
      if (screen) screen->ShowGunByIndex(index);
    });
    row->GunSelectButtons.emplace_back(b);
    if (s && s->weaponType == Ostrel::WeaponType::PistolGun)
      screen->PistolSelectionButtons.emplace_back(b);
    if (s && s->weaponType == Ostrel::WeaponType::RifleGun)
      screen->RiflesSelectionButtons.emplace_back(b);
    if (s && s->weaponType == Ostrel::WeaponType::SniperGun)
      screen->SniperSelectionButtons.emplace_back(b);
  }
  return details;
}

void PlaceGunShopScreen(MenuUi& ui, engine::Transform& root, engine::Transform& home) {
  // The catalogue the row's icons and the gun in use of each kind come from.
  const GunCatalogueData data = GunCatalogueData::Load();
  data.Apply(*GameObject::Create("GunCatalogue")->AddComponent<NewGunsUnlockDetails>());

  GameObject* panel = ui.Panel(&root, "NewGunsArsenalPanel", false);
  // On an object that is always active, so that it starts with the menu: starting on the first
  // opening would reset the gun on display after the opening showed one.
  auto* screen =
      GameObject::Create("GunsArsenal", &root)->AddComponent<NewGunsArsenalPanelManager>();
  screen->ArsenalPanel = panel;
  screen->OwnText = ui.Label(panel->transform(), "OwnText", "OWNED")->gameObject();
  screen->PriceText = ui.Label(panel->transform(), "PriceText");
  engine::Transform* d = PlaceGunArsenal(ui, *screen, *panel, data)->transform();
  screen->UseButton = ui.Button(d, "UseButtonPressed", screen, "UseButtonPressed")->gameObject();
  ui.Button(d, "PistolCategoriePressed", screen, "PistolCategoriePressed");
  ui.Button(d, "RifleCategoriePressed", screen, "RifleCategoriePressed");
  ui.Button(d, "SniperCategoriePressed", screen, "SniperCategoriePressed");
  ui.Button(d, "BackButtonPressed", screen, "BackButtonPressed");

  // Opening shows the rifles with the rifle in use, and the menu's soldier steps aside.
  engine::Button* open = ui.Button(&home, "ArsenalPanelButton");
  open->onClick.AddListener([screen = engine::Ref<NewGunsArsenalPanelManager>(screen)] {
    if (!screen) return;
    screen->ArsenalPanel->SetActive(true);
    MainMenuSoldierVisible::Make(false);
    screen->RifleCategoriePressed();
  });
}

}  // namespace scenes
