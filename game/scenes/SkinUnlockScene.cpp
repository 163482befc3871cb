/*
 * Builds the scene shown after a match, where a gun skin or a gun upgrade is offered. Build places
 * the shared services and the player's values, then a canvas with the manager and its skin and
 * upgrade panels, and then runs over a table of guns, making a preview model and an upgrade offer
 * for each and storing both in the manager. Last come the loading screen, two cameras and the
 * match's rate-us panel. Helpers make the panels, the materials and the stat sliders, so both
 * kinds of gun component are dressed by the same code.
 */
#include "scenes/SkinUnlockScene.h"

#include <string>

#include "core/PlayerEditorData.h"
#include "core/PlayerPrefsValuesAll.h"
#include "engine/Engine.h"
#include "engine/presentation/AudioClip.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frontend/GunUpgraderAfterGameFinished.h"
#include "frontend/GunsSkinUnlockPanelManager.h"
#include "frontend/LoadingGameManager.h"
#include "frontend/UnlockPanelGun.h"
#include "missions/TipsMessageGetter.h"
#include "scenes/PanelWidgets.h"
#include "scenes/RateUsPrefab.h"
#include "scenes/SceneServices.h"
#include "services/RateUsController.h"

namespace scenes {

namespace {
// Panels share one centre and size, so those under the same parent cover each other.
engine::GameObject* Panel(const std::string& name, engine::GameObject& parent, bool shown) {
  engine::GameObject* g = MakeRect(name, parent, {0.f, 0.f}, {1600.f, 900.f})->gameObject();
  g->SetActive(shown);
  return g;
}

std::shared_ptr<engine::Material> SkinMaterial(const std::string& name) {
  auto m = engine::Material::Create("Standard");
  m->name = name;
  return m;
}

// A template because the preview and the offer are different classes with the same field names.
// Each call makes its own six materials, so the preview and the offer of one gun do not share
// them. For "Scar" the names run from "Scar_skin0" to "Scar_magazine2".
template <class Gun>
void Dressable(Gun& gun, engine::GameObject& model, const std::string& name) {
  gun.ThisGunsMeshRenderer = model.AddComponent<engine::MeshRenderer>();
  engine::GameObject* magazine = engine::GameObject::Create(name + "Magazine", model.transform());
  gun.MagazineMeshRenderer = magazine->AddComponent<engine::MeshRenderer>();
  gun.Material0 = SkinMaterial(name + "_skin0");
  gun.Material1 = SkinMaterial(name + "_skin1");
  gun.Material2 = SkinMaterial(name + "_skin2");
  gun.MagazineMaterial0 = SkinMaterial(name + "_magazine0");
  gun.MagazineMaterial1 = SkinMaterial(name + "_magazine1");
  gun.MagazineMaterial2 = SkinMaterial(name + "_magazine2");
}

// Makes a bar that only displays a value: the slider takes no input and its fill takes no
// raycasts. The slider is returned and the fill image handed back through `fill`, because the
// caller keeps them in separate fields.
engine::Slider* StatSlider(const std::string& name, engine::GameObject& parent, float y,
                           engine::Ref<engine::Image>& fill) {
  engine::GameObject* g = MakeRect(name, parent, {-300.f, y}, {500.f, 40.f})->gameObject();
  auto* slider = g->AddComponent<engine::Slider>();
  slider->interactable = false;
  fill = MakeImage(name + "Fill", *g, {0.f, 0.f}, {500.f, 40.f});
  fill->type = engine::Image::Type::Filled;
  fill->raycastTarget = false;
  return slider;
}

// The offer's component stays active (it reads its step when the scene starts); its panel waits
// hidden under `parent`.
GunUpgraderAfterGameFinished* UpgradeOffer(engine::GameObject& owner, engine::GameObject& parent,
                                           const std::string& gun,
                                           GunUpgraderAfterGameFinished::GunType type) {
  // Hangs under `owner`, not under `parent`, so hiding the upgrade panel does not deactivate this
  // component.
  engine::GameObject* root = engine::GameObject::Create(gun + "UpgradeOffer", owner.transform());
  auto* u = root->AddComponent<GunUpgraderAfterGameFinished>();
  u->ThisGunType = type;
  Dressable(*u, *engine::GameObject::Create(gun + "UpgradeModel", root->transform()), gun);
  engine::GameObject* panel = Panel(gun + "UpgradeOfferPanel", parent, false);
  u->ThisPanel = panel;
  // Each stat has one height for its bar, figure and gain: impact at 200, fire rate at 120,
  // magazine at 40.
  u->ImpactSlider = StatSlider(gun + "OfferImpact", *panel, 200.f, u->ImpactUpdateFillImage);
  u->FireRateSlider = StatSlider(gun + "OfferFireRate", *panel, 120.f, u->FireRateUpdateFillImage);
  u->MagazineCapacitySlider =
      StatSlider(gun + "OfferMagazine", *panel, 40.f, u->MagazineCapacityupdateFillImage);
  u->ImpactText = MakeLabel(gun + "OfferImpactText", *panel, {100.f, 200.f});
  u->FireRateText = MakeLabel(gun + "OfferFireRateText", *panel, {100.f, 120.f});
  u->MagazineCapacityText = MakeLabel(gun + "OfferMagazineText", *panel, {100.f, 40.f});
  u->IncreasedImpactText = MakeLabel(gun + "OfferImpactGain", *panel, {400.f, 200.f});
  u->IncreasedFirerateText = MakeLabel(gun + "OfferFireRateGain", *panel, {400.f, 120.f});
  u->IncreasedMagazineCapacityText = MakeLabel(gun + "OfferMagazineGain", *panel, {400.f, 40.f});
  // The gain labels start hidden, separately from the panel, so showing the panel alone does not
  // reveal them.
  for (const auto& label :
       {u->IncreasedImpactText, u->IncreasedFirerateText, u->IncreasedMagazineCapacityText})
    label->gameObject()->SetActive(false);
  u->UpgradeButton =
      MakeButton(gun + "OfferUpgradeButton", *panel, {-200.f, -300.f}, u, "UpdateFeaturesPressed")
          ->gameObject();
  u->NotNowButton =
      MakeRect(gun + "OfferNotNowButton", *panel, {200.f, -300.f}, {300.f, 100.f})->gameObject();
  u->UpgradedShineImage =
      MakeImage(gun + "OfferShine", *panel, {0.f, 0.f}, {10.f, 10.f})->gameObject();
  u->NoInternetConnectionPanel = Panel(gun + "OfferNoInternet", *panel, false);
  u->UpgradeRequestText = MakeLabel(gun + "OfferRequest", *panel, {0.f, 350.f});
  return u;
}
}  // namespace

void SkinUnlockScene::Build(engine::Scene&) {
  scenes::PlaceTextAndClicks();
  // The stored values go into the scene before any panel that may depend on them is created.
  PlayerEditorData player = PlayerEditorData::Load();
  player.Apply(*engine::GameObject::Create("Values")->AddComponent<PlayerPrefsValuesAll>());

  engine::GameObject* canvas = engine::GameObject::Create("SkinUnlockCanvas");
  MakePanelCanvas(*canvas, 10);
  canvas->AddComponent<engine::AudioSource>();
  auto* m = canvas->AddComponent<GunsSkinUnlockPanelManager>();
  m->EarnedClip = std::make_shared<engine::AudioClip>("SkinEarned", 1.2f);
  m->ThisUnlockPanel = Panel("ThisUnlockPanel", *canvas, false);
  // The one panel on this canvas that starts shown; the unlock, upgrade and no-internet panels
  // start hidden.
  engine::GameObject* skin = Panel("SkinPanel", *canvas, true);
  m->SkinPanel = skin;
  m->SkinHeaderText = MakeLabel("SkinHeaderText", *skin, {0.f, 400.f}, "N E W   S K I N");
  m->SkinText = MakeLabel("SkinText", *skin, {0.f, 300.f}, "Watch a video to unlock this skin");
  m->DescriptionText = MakeLabel("DescriptionText", *skin, {0.f, 220.f});
  // This text and the okay button below are children of the canvas, not of the skin panel, so they
  // can be shown while that panel is hidden.
  m->SuccessfulText = MakeLabel("SuccessfulText", *canvas, {0.f, 0.f});
  m->SuccessfulText->gameObject()->SetActive(false);
  m->SkinUnlockButton =
      MakeButton("SkinUnlockButton", *skin, {-250.f, -350.f}, m, "UnlockNowPressed");
  m->SkinNotNowButton = MakeButton("SkinNotNowButton", *skin, {250.f, -350.f}, m, "NotNowPressed");
  engine::GameObject* upgrade = Panel("UpgradePanel", *canvas, false);
  m->UpgradePanel = upgrade;
  m->UpgradeHeaderText = MakeLabel("UpgradeHeaderText", *upgrade, {0.f, 400.f}, "U P G R A D E");
  m->OkayButton =
      MakeButton("SkinOkayButton", *canvas, {0.f, -450.f}, m, "OkayPressedAfterAdViewed");
  m->OkayButton->gameObject()->SetActive(false);
  m->NoInternetPanel = Panel("NoInternetPanel", *canvas, false);

  using SkinGun = UnlockPanelGun::GunType;
  using UpGun = GunUpgraderAfterGameFinished::GunType;
  // Ties a gun's name to its value in two unrelated enums and to the two manager fields that
  // receive its objects. The member pointers let one loop fill differently named fields.
  struct GunDef {
    const char* name;
    SkinGun skin;
    UpGun up;
    engine::Ref<UnlockPanelGun> GunsSkinUnlockPanelManager::*preview;
    engine::Ref<GunUpgraderAfterGameFinished> GunsSkinUnlockPanelManager::*offer;
  };
  using G = GunsSkinUnlockPanelManager;
  for (const GunDef& g :
       {GunDef{"Scar", SkinGun::Scar, UpGun::Scar, &G::ScarGunSkinUnlocker, &G::ScarGunUpgrade},
        GunDef{"AR15", SkinGun::AR15, UpGun::AR15, &G::AR15GunSkinUnlocker, &G::AR15GunUpgrade},
        GunDef{"Sniper", SkinGun::Sniper, UpGun::Sniper, &G::SniperGunSkinUnlocker,
               &G::SniperGunUpgrade}}) {
    engine::GameObject* model = engine::GameObject::Create(std::string(g.name) + "Preview");
    auto* preview = model->AddComponent<UnlockPanelGun>();
    preview->ThisGunType = g.skin;
    Dressable(*preview, *model, g.name);
    // Hidden only after its component and renderers are in place; the manager keeps the link to
    // show it by.
    model->SetActive(false);
    m->*(g.preview) = preview;
    // The canvas owns the offer's component, while its hidden panel goes under the upgrade panel.
    // Seeing an offer therefore takes both panels active.
    m->*(g.offer) = UpgradeOffer(*canvas, *upgrade, g.name, g.up);
  }

  engine::GameObject* loadingRoot = engine::GameObject::Create("Loading");
  // Sorting 50 against the offer canvas's 10.
  MakePanelCanvas(*loadingRoot, 50);
  auto* loading = loadingRoot->AddComponent<LoadingGameManager>();
  // The root stays active and only this panel is hidden. It must be stored before the slider and
  // the tip, which are created under it through this field.
  loading->LoadingPanel = Panel("LoadingPanel", *loadingRoot, false);
  loading->LoadingSlider =
      MakeRect("LoadingSlider", *loading->LoadingPanel, {0.f, -300.f}, {1200.f, 40.f})
          ->gameObject()
          ->AddComponent<engine::Slider>();
  // The coming match's tip, without moving the tables on: the match's own loading screen does.
  loading->TipsMessage = MakeLabel("TipsMessage", *loading->LoadingPanel, {0.f, -200.f});
  loading->TipsMessage->gameObject()->AddComponent<TipsMessageGetter>();
  // The loading component's panel fields are given this scene's own canvas and skin panel.
  loading->LevelsPanel = canvas;
  loading->MapSelectionPanle = skin;
  loading->MainCamera = engine::GameObject::Create("MainCamera")->AddComponent<engine::Camera>();
  loading->GunUpgradeCamera =
      engine::GameObject::Create("GunUpgradeCamera")->AddComponent<engine::Camera>();

  // Created apart from the canvas, so hiding the canvas does not hide it; its own panel starts
  // hidden.
  engine::Instantiate(RateUsMatchPrefab());
}

}  // namespace scenes
