/*
 * Builds the arsenal as one tree under the prefab's root, with header labels and navigation first,
 * then three gun panels and three item panels. The helpers create widgets and store them in the
 * fields of the panel's components, so those components reach their parts through fields set here.
 * Buttons either name a method on a component or run a small lambda. Creation order matters twice:
 * it fixes the child indices under the root, and it fixes the order of the carousel's panel list,
 * whose first three entries line up with the three tabs.
 */
#include "scenes/ArsenalPanelPrefab.h"

#include <string>

#include "core/GunCatalogueData.h"
#include "engine/Engine.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/Light.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frontend/ArsenalPanelOnEnabledMainMenu.h"
#include "frontend/ArsenalPanelShowNextGun.h"
#include "frontend/ArsenalPanelWeaponDetails.h"
#include "frontend/GunsSkinImageLerper.h"
#include "frontend/MainMenuArsenalGunSettings.h"
#include "frontend/MainMenuArsenalPanelManagerTorvik.h"
#include "frontend/MainMenuArsenalShowPriceAndBuyButton.h"
#include "frontend/TextureLerper.h"
#include "scenes/PanelWidgets.h"

namespace scenes {

namespace {
using GunType = MainMenuArsenalGunSettings::GunType;
// Passed to the root's canvas; the value lies between the clock's 5 and the briefing's 40.
constexpr int kSortingOrder = 30;

// Makes a 240 by 90 button without a listener, so each caller must wire onClick itself. The Image
// is put on the same object as the Button, and the tab loop relies on that when it fetches the
// Image back from the button.
engine::Button* Plain(const std::string& name, engine::GameObject& parent, glm::vec2 at) {
  engine::GameObject* g = MakeRect(name, parent, at, {240.f, 90.f})->gameObject();
  g->AddComponent<engine::Image>();
  return g->AddComponent<engine::Button>();
}

// Creates the object already switched off and returns it, so that the caller can store it in a
// component field. Without that stored pointer the component would have to search for the object
// by name to show it.
engine::GameObject* Hidden(const std::string& name, engine::GameObject& parent, glm::vec2 at,
                           glm::vec2 size = {120.f, 120.f}) {
  engine::GameObject* g = MakeRect(name, parent, at, size)->gameObject();
  g->SetActive(false);
  return g;
}

// Yields two results: the slider as the return value and its fill image through the reference
// argument, which callers point straight at a field of the settings component. The slider only
// displays a value, hence interactable is false and the fill does not take raycasts.
engine::Slider* StatSlider(const std::string& name, engine::GameObject& parent, float y,
                           engine::Ref<engine::Image>& fill) {
  engine::GameObject* g = MakeRect(name, parent, {-400.f, y}, {500.f, 40.f})->gameObject();
  auto* slider = g->AddComponent<engine::Slider>();
  slider->interactable = false;
  fill = MakeImage(name + "Fill", *g, {0.f, 0.f}, {500.f, 40.f});
  fill->type = engine::Image::Type::Filled;
  fill->raycastTarget = false;
  return slider;
}

// Gives a new 4 by 4 texture that is told apart by its name; no pixels are written here. Two calls
// with the same name still make two separate textures.
std::shared_ptr<engine::Texture> SkinTexture(const std::string& name) {
  auto tex = std::make_shared<engine::Texture2D>(4, 4);
  tex->name = name;
  return tex;
}

// Fills one gun's panel. The gun string prefixes the name of each child and texture, so "Scar"
// gives "ScarImpactSlider" and "Scar_skin0", and the names stay distinct between the three gun
// panels. The skin lerper and the audio source are added before the settings component, so both
// are already on the panel when it arrives.
void GunPanel(engine::GameObject& panel, const std::string& gun, GunType type) {
  auto* lerper = panel.AddComponent<GunsSkinImageLerper>();
  // The gun body and the magazine get a material each, made anew for this panel, so the two can
  // show different textures at the same time.
  lerper->GunsMaterial = engine::Material::Create("Custom/SkinSwap");
  lerper->MagazineMaterial = engine::Material::Create("Custom/SkinSwap");
  // The fields count from 1 but the texture names count from 0: GunImage2 holds "_skin1", and the
  // magazine images follow the same shift.
  lerper->GunImage1 = SkinTexture(gun + "_skin0");
  lerper->GunImage2 = SkinTexture(gun + "_skin1");
  lerper->GunImage3 = SkinTexture(gun + "_skin2");
  lerper->MagazineImage1 = SkinTexture(gun + "_magazine0");
  lerper->MagazineImage2 = SkinTexture(gun + "_magazine1");
  lerper->MagazineImage3 = SkinTexture(gun + "_magazine2");
  panel.AddComponent<engine::AudioSource>();
  auto* s = panel.AddComponent<MainMenuArsenalGunSettings>();
  s->ThisGunType = type;
  // Each stat is one row: a slider and its label share the same height, 200, 120 or 40. Moving a
  // row means changing both calls.
  s->ImpactSlider = StatSlider(gun + "ImpactSlider", panel, 200.f, s->ImpactUpdateFillImage);
  s->FireRateSlider = StatSlider(gun + "FireRateSlider", panel, 120.f, s->FireRateUpdateFillImage);
  s->MagazineCapacitySlider =
      StatSlider(gun + "MagazineSlider", panel, 40.f, s->MagazineCapacityupdateFillImage);
  s->ImpactText = MakeLabel(gun + "ImpactText", panel, {-50.f, 200.f});
  s->FireRateText = MakeLabel(gun + "FireRateText", panel, {-50.f, 120.f});
  s->MagazineCapacityText = MakeLabel(gun + "MagazineText", panel, {-50.f, 40.f});

  engine::Button* cash = Plain(gun + "UpgradeCashButton", panel, {-400.f, -150.f});
  // The handler is given as a string, so the compiler does not check it. Renaming the method on
  // the settings component means changing the text here as well; the gold, video and item buy
  // buttons work the same way.
  cash->onClick.AddListener(engine::Ref<engine::Component>(s), "UpdateWithCashPressed");
  s->UpdateWithCashButton = cash;
  // The price label is a child of its button, so it moves and hides together with it.
  s->UpgradeCashValueText = MakeLabel(gun + "UpgradeCashValue", *cash->gameObject(), {0.f, 0.f});
  engine::Button* gold = Plain(gun + "UpgradeGoldButton", panel, {-100.f, -150.f});
  gold->onClick.AddListener(engine::Ref<engine::Component>(s), "UpdateWithGoldPressed");
  s->UpdateWithGoldButton = gold;
  s->UpgradeGoldValueText = MakeLabel(gun + "UpgradeGoldValue", *gold->gameObject(), {0.f, 0.f});
  engine::Button* video = Plain(gun + "UpgradeVideoButton", panel, {200.f, -150.f});
  video->onClick.AddListener(engine::Ref<engine::Component>(s), "UpdateFeaturesPressed");
  // This field takes the button's game object, whereas the cash and gold fields take the Button
  // itself.
  s->UpdateWithVideoButton = video->gameObject();

  // The skin lambdas hold a Ref and test it before use, so a click that comes after the settings
  // component is gone does nothing. A raw pointer could not be tested that way.
  engine::Ref<MainMenuArsenalGunSettings> ref(s);
  for (int skin = 0; skin < 3; ++skin) {
    engine::Button* b = Plain(gun + "Skin" + std::to_string(skin) + "Button", panel,
                              {300.f + 200.f * static_cast<float>(skin), 250.f});
    // The index is captured by value because the loop variable changes and then ends. Skins 0, 1
    // and 2 land at x 300, 500 and 700, the same columns as the marks and locks below.
    b->onClick.AddListener([ref, skin] {
      if (ref) ref->SetSkin(skin);
    });
  }
  // The marks sit above the skin buttons, and here too the field number is one higher than the
  // number in the object's name.
  s->UsingSkin1Image = Hidden(gun + "UsingSkin0", panel, {300.f, 330.f}, {40.f, 40.f});
  s->UsingSkin2Image = Hidden(gun + "UsingSkin1", panel, {500.f, 330.f}, {40.f, 40.f});
  s->UsingSkin3Image = Hidden(gun + "UsingSkin2", panel, {700.f, 330.f}, {40.f, 40.f});
  // Lock fields count differently from the mark fields: Skin1LockImage stands at x 500, under the
  // second button, and Skin2LockImage at x 700, under the third. The first skin has no lock.
  s->Skin1LockImage = Hidden(gun + "Skin1Lock", panel, {500.f, 170.f}, {40.f, 40.f});
  s->Skin2LockImage = Hidden(gun + "Skin2Lock", panel, {700.f, 170.f}, {40.f, 40.f});
  s->GlowAnimation = Hidden(gun + "Glow", panel, {0.f, 0.f}, {10.f, 10.f});
  s->NoInternetConnectionPanel = Hidden(gun + "NoVideoNotice", panel, {0.f, -350.f}, {600.f, 80.f});
  auto* details = panel.AddComponent<ArsenalPanelWeaponDetails>();
  // Converts between two separate enums by number, so the Scar, AR15 and Sniper entries must have
  // equal values in GunType and WeaponType. Reordering either enum would make a panel show another
  // weapon's details with no compile error.
  details->ThisWeapon = static_cast<ArsenalPanelWeaponDetails::WeaponType>(static_cast<int>(type));
  details->AmmoDetails = MakeLabel(gun + "Ammo", panel, {500.f, -50.f});
}

// Fills the panel of a bought item. It reuses the settings component of the guns but sets only the
// type, the count label, the notice and the buy button, leaving the stat, skin and upgrade fields
// alone. The item is named by three enums, passed separately, so nothing is converted by number
// here.
void ItemPanel(engine::GameObject& panel, const std::string& item, GunType type,
               MainMenuArsenalShowPriceAndBuyButton::ArmorType armor,
               ArsenalPanelWeaponDetails::WeaponType details) {
  auto* s = panel.AddComponent<MainMenuArsenalGunSettings>();
  s->ThisGunType = type;
  s->TotalNumbersOfThisItemText = MakeLabel(item + "Count", panel, {0.f, 100.f});
  s->NoInternetConnectionPanel =
      Hidden(item + "NoVideoNotice", panel, {0.f, -350.f}, {600.f, 80.f});
  engine::Button* buy = Plain(item + "BuyButton", panel, {0.f, -150.f});
  buy->onClick.AddListener(engine::Ref<engine::Component>(s), "BuyWeapon");
  // The price component lives on the buy button and not on the panel. Its price and ad mark share
  // one spot in the middle of the button and both start hidden, so showing both would overlap
  // them.
  auto* price = buy->gameObject()->AddComponent<MainMenuArsenalShowPriceAndBuyButton>();
  price->TypeOfArmor = armor;
  price->PriceObject = Hidden(item + "Price", *buy->gameObject(), {0.f, 0.f}, {100.f, 40.f});
  price->AdVideoImage = Hidden(item + "AdMark", *buy->gameObject(), {0.f, 0.f}, {40.f, 40.f});
  auto* count = panel.AddComponent<ArsenalPanelWeaponDetails>();
  count->ThisWeapon = details;
  count->AmmoDetails = MakeLabel(item + "Stock", panel, {300.f, 100.f});
}
}  // namespace

// Returns the prefab's name with the function that fills the root. The header lists the children
// by index, so a new child belongs at the end unless that list and its users change too.
engine::Prefab ArsenalPanelPrefab() {
  return {"ArsenalPanel", [](engine::GameObject& root) {
            MakePanelCanvas(root, kSortingOrder);
            auto* manager = root.AddComponent<MainMenuArsenalPanelManagerTorvik>();
            root.AddComponent<ArsenalPanelOnEnabledMainMenu>();
            auto* carousel = root.AddComponent<ArsenalPanelShowNextGun>();
            root.AddComponent<TextureLerper>();

            // Created before the labels and buttons to be the root's first child. The manager and
            // the carousel are given the same light, so a change made through one is seen by the
            // other.
            engine::GameObject* light =
                engine::GameObject::Create("ArsenalLight", root.transform());
            manager->DirectionalLight = light->AddComponent<engine::Light>();
            carousel->ThisPanelsDirectionalLight = manager->DirectionalLight;
            manager->CashText = MakeLabel("ArsenalCash", root, {-600.f, 480.f});
            manager->GoldText = MakeLabel("ArsenalGold", root, {-200.f, 480.f});
            engine::Ref<MainMenuArsenalPanelManagerTorvik> m(manager);
            engine::Ref<ArsenalPanelShowNextGun> c(carousel);
            Plain("ArsenalBackButton", root, {850.f, 480.f})
                ->onClick.AddListener(engine::Ref<engine::Component>(manager), "BackButtonPressed");
            // The two arrows differ only in the step they pass, 1 forward and -1 back.
            Plain("ArsenalNextButton", root, {850.f, 0.f})->onClick.AddListener([c] {
              if (c) c->ShowNextGun(1);
            });
            Plain("ArsenalPrevButton", root, {-850.f, 0.f})->onClick.AddListener([c] {
              if (c) c->ShowNextGun(-1);
            });
            manager->GunSelectionButtonsSprite = "arsenal_tab";
            const char* tabs[] = {"ScarTab", "AR15Tab", "SniperTab"};
            // The tabs stand at x -300, 0 and 300, matching the name labels below them. The index
            // i given to ShowGunPanel is also the tab image's place in GunSelectionButtonsImage
            // and the gun's place in GunsPanels, so all three lists must keep the order Scar,
            // AR15, Sniper.
            for (int i = 0; i < 3; ++i) {
              engine::Button* tab =
                  Plain(tabs[i], root, {-300.f + 300.f * static_cast<float>(i), 380.f});
              manager->GunSelectionButtonsImage.push_back(tab->GetComponent<engine::Image>());
              tab->onClick.AddListener([m, i] {
                if (m) m->ShowGunPanel(i);
              });
            }
            manager->ScarNameText = MakeLabel("ScarName", root, {-300.f, 330.f}, "SCAR");
            manager->Ar15NameText = MakeLabel("AR15Name", root, {0.f, 330.f}, "AR15");
            manager->SniperNameText = MakeLabel("SniperName", root, {300.f, 330.f}, "SNIPER");
            GunCatalogueData guns = GunCatalogueData::Load();
            manager->ScarSettings = guns.Find("Scar");
            manager->AR15Settings = guns.Find("AR15");
            manager->SniperSettings = guns.Find("Sniper");

            struct GunPanelDef {
              const char* name;
              GunType type;
            };
            // Appends the guns first, giving them places 0 to 2 in the carousel. The panels are
            // left active; nothing here picks which one is seen.
            for (const GunPanelDef& g :
                 {GunPanelDef{"Scar", GunType::Scar}, GunPanelDef{"AR15", GunType::AR15},
                  GunPanelDef{"Sniper", GunType::Sniper}}) {
              engine::GameObject* panel =
                  MakeRect(std::string(g.name) + "Panel", root, {0.f, -40.f}, {1800.f, 800.f})
                      ->gameObject();
              GunPanel(*panel, g.name, g.type);
              carousel->GunsPanels.push_back(panel);
            }
            using Armor = MainMenuArsenalShowPriceAndBuyButton::ArmorType;
            using Count = ArsenalPanelWeaponDetails::WeaponType;
            // Ties together the name prefix and the three enum values that stand for one item, so
            // a new item is one more row.
            struct ItemDef {
              const char* name;
              GunType type;
              Armor armor;
              Count count;
            };
            for (const ItemDef& it :
                 {ItemDef{"Kelvar", GunType::Kelvar, Armor::Kelvar, Count::Kelvar},
                  ItemDef{"Helmet", GunType::Helmet, Armor::Helmet, Count::Helmet},
                  ItemDef{"Grenade", GunType::Grenade, Armor::grenade, Count::Grenade}}) {
              engine::GameObject* panel =
                  MakeRect(std::string(it.name) + "Panel", root, {0.f, -40.f}, {1800.f, 800.f})
                      ->gameObject();
              ItemPanel(*panel, it.name, it.type, it.armor, it.count);
              // Items follow the guns, so Kelvar, Helmet and Grenade take places 3, 4 and 5.
              carousel->GunsPanels.push_back(panel);
            }
          }};
}

}  // namespace scenes
