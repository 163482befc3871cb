/*
 * Builds two advert interfaces in code. The first holds the package list, the reward and no-advert
 * panels, the separate Paso offer and the button that opens the list; the second is a small cash
 * and gold offer for the match start. Each builder creates the canvas first, then the objects, and
 * stores them in the fields of the manager components that run them. Panels that appear on demand
 * are created inactive, while the roots carrying managers stay active.
 */
#include "scenes/AdOffersPrefab.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/PanelWidgets.h"
#include "services/AdPackagesEditorData.h"
#include "services/AdsCallbackPanelManager.h"
#include "services/AdsMainPanelScript.h"
#include "services/AdsPackagesManagerMainMenu.h"
#include "services/GameStarterAdManager.h"
#include "services/PasoAdManager.h"

namespace scenes {

namespace {
constexpr int kSortingOrder = 40;

// All panels share one size and centre position, so they overlap and the active flags decide which
// can be seen.
engine::GameObject* Panel(const std::string& name, engine::GameObject& parent, bool shown) {
  engine::GameObject* g = MakeRect(name, parent, {0.f, 0.f}, {1600.f, 900.f})->gameObject();
  g->SetActive(shown);
  return g;
}

// The button comes without a click handler. Apart from the opening button below, each one is only
// stored in a manager's field or, for packages, given a package component.
engine::Button* Plain(const std::string& name, engine::GameObject& parent, glm::vec2 at) {
  engine::GameObject* g = MakeRect(name, parent, at, {300.f, 100.f})->gameObject();
  g->AddComponent<engine::Image>();
  return g->AddComponent<engine::Button>();
}

// A template because the callback manager and the Paso manager are separate types that happen to
// have the same slot fields; a field renamed in one must be renamed in the other.
template <class Slots>
void MakeSlots(Slots& s, engine::GameObject& panel) {
  s.CombiPackage1Image = MakeImage("Combi1Image", panel, {-300.f, 100.f}, {160.f, 160.f});
  s.CombiPackage1GunImage = MakeImage("Combi1GunImage", panel, {-300.f, -60.f}, {200.f, 100.f});
  s.Combi1Text = MakeLabel("Combi1Text", panel, {-300.f, -160.f});
  s.CombiPackage2Image = MakeImage("Combi2Image", panel, {300.f, 100.f}, {160.f, 160.f});
  s.CombiPackage2GunImage = MakeImage("Combi2GunImage", panel, {300.f, -60.f}, {200.f, 100.f});
  s.Combi2Text = MakeLabel("Combi2Text", panel, {300.f, -160.f});
  s.Bullet = "Bullet";
  s.Helmet = "Helmet";
  s.Kelvar = "Kelvar";
  s.Gold = "Gold";
  s.Cash = "Cash";
  s.Grenade = "Grenade";
  s.Sniper = "Sniper";
  s.AR15 = "AR15";
  s.Scar = "Scar";
}
}  // namespace

engine::Prefab AdOffersPrefab() {
  return {
      "AdOffers", [](engine::GameObject& root) {
        MakePanelCanvas(root, kSortingOrder);
        // Loaded once per build of the prefab and used for both the package list and the Paso
        // offer, so the two come from the same data.
        AdPackagesEditorData data = AdPackagesEditorData::Load();
        auto* main = root.AddComponent<AdsMainPanelScript>();

        engine::GameObject* display = Panel("AdsMainDisplayPanel", root, false);
        main->AdsMainDisplayPanel = display;
        // Buttons are spaced 400 apart from -600: packages 0 to 3 land at -600, -200, 200 and 600.
        for (std::size_t i = 0; i < data.Packages.size(); ++i) {
          engine::Button* b = Plain("AdPackage" + std::to_string(i), *display,
                                    {-600.f + 400.f * static_cast<float>(i), 0.f});
          // The package component sits on the button's own object, and the main script receives
          // the packages in the same order as the data.
          auto* package = b->gameObject()->AddComponent<AdsPackagesManagerMainMenu>();
          package->RewardsList = data.Packages[i];
          main->AdPackagesList.push_back(package);
        }
        main->BackButton = Plain("AdsBackButton", *display, {700.f, 400.f});

        // This root is active while both panels under it are hidden. The manager sits here rather
        // than on a panel, so hiding a panel does not deactivate the manager too.
        engine::GameObject* callbackRoot = Panel("AdsCallbackPanels", root, true);
        auto* panels = callbackRoot->AddComponent<AdsCallbackPanelManager>();
        engine::GameObject* earned = Panel("RewardEarnedPanel", *callbackRoot, false);
        panels->RewardEarnedPanel = earned;
        MakeSlots(*panels, *earned);
        panels->OkRewardEarnedButton = Plain("OkRewardEarnedButton", *earned, {0.f, -350.f});
        engine::GameObject* none = Panel("AdsNotAvailablePanel", *callbackRoot, false);
        panels->AdsNotAvailablePanel = none;
        panels->ButtonOkAdsNotAvailable = Plain("ButtonOkAdsNotAvailable", *none, {0.f, -200.f});

        // The same arrangement for Paso: the active root carries the manager and its button, and
        // the three panels below it start hidden.
        engine::GameObject* pasoRoot = Panel("Paso", root, true);
        auto* paso = pasoRoot->AddComponent<PasoAdManager>();
        paso->PasoButton = Plain("PasoButton", *pasoRoot, {-700.f, -400.f});
        engine::GameObject* pasoMain = Panel("MainPasoPanel", *pasoRoot, false);
        paso->MainPasoPanel = pasoMain;
        paso->WatchVideoButton = Plain("PasoWatchButton", *pasoMain, {0.f, -250.f});
        // The package component is placed on the hidden main panel, so it only becomes active
        // together with that panel. The manager keeps a reference to it.
        auto* pasoPackage = pasoMain->AddComponent<AdsPackagesManagerMainMenu>();
        pasoPackage->RewardsList = data.Paso;
        paso->_ourPackage = pasoPackage;
        engine::GameObject* pasoNone = Panel("AdNotAvailablePasoPanel", *pasoRoot, false);
        paso->AdNotAvailablePasoPanel = pasoNone;
        paso->OkAdNotAvailablePasoPanelButton =
            Plain("OkAdNotAvailablePasoPanelButton", *pasoNone, {0.f, -200.f});
        engine::GameObject* pasoEarned = Panel("PasoRewardEarnedPanel", *pasoRoot, false);
        paso->RewardEarnedPanel = pasoEarned;
        // Fills the Paso manager's own slots, separate from those of the callback manager, so the
        // two reward panels do not share images or labels.
        MakeSlots(*paso, *pasoEarned);
        paso->OkRewardEarnedButton = Plain("PasoOkRewardEarnedButton", *pasoEarned, {0.f, -350.f});

        engine::Button* open = Plain("AdsButton", root, {700.f, -400.f});
        // The listener outlives this function, so it captures a reference by value and checks it
        // on each click in case the panel has gone.
        engine::Ref<engine::GameObject> shown(display);
        open->onClick.AddListener([shown] {
          if (shown) shown->SetActive(true);
        });
      }};
}

engine::Prefab GameStarterAdOffersPrefab() {
  return {"GameStarterAdOffers", [](engine::GameObject& root) {
            MakePanelCanvas(root, kSortingOrder);
            auto* ads = root.AddComponent<GameStarterAdManager>();
            // These buttons name their handlers as strings on the manager, unlike the stored
            // buttons above, so renaming a handler means changing its string here too.
            MakeButton("CashAdButton", root, {-300.f, -400.f}, ads, "WatchForCashPressed");
            MakeButton("GoldAdButton", root, {300.f, -400.f}, ads, "WatchForGoldPressed");
            engine::GameObject* note = Panel("NoAdTextObject", root, false);
            ads->NoAdTextObject = note;
            // The okay button is a child of the note, so it is shown and hidden along with it.
            MakeButton("NoAdOkayButton", *note, {0.f, -200.f}, ads, "AdsNotAvailableOkayPressed");
          }};
}

}  // namespace scenes
