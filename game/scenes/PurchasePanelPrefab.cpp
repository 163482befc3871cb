/*
 * Builds the match-start purchase panel as a prefab. The builder puts a canvas and the manager on
 * the root, fills the manager's prices from the data file, then creates the buttons and labels and
 * stores most of them in the manager's fields. Handlers are passed to the buttons as strings, so
 * the compiler does not catch a misspelt or renamed one.
 */
#include "scenes/PurchasePanelPrefab.h"

#include "core/EditorDataFile.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/PurchaseBeforeGameplayManager.h"
#include "scenes/PanelWidgets.h"

namespace scenes {

namespace {
constexpr int kSorting = 30;
constexpr int kMaxPrice = 100000;

void LoadPrices(PurchaseBeforeGameplayManager& panel) {
  EditorDataFile f("start_panel.json");
  panel.GrenadePrice = f.Int(f.root(), "", "GrenadePrice", 100, 0, kMaxPrice);
  panel.KelvarPrice = f.Int(f.root(), "", "KelvarPrice", 40, 0, kMaxPrice);
  panel.HelmetPrice = f.Int(f.root(), "", "HelmetPrice", 30, 0, kMaxPrice);
}
}  // namespace

engine::Prefab PurchasePanelPrefab() {
  return {
      "PurchaseBeforeGameplayPanel", [](engine::GameObject& root) {
        MakePanelCanvas(root, kSorting);
        auto* panel = root.AddComponent<PurchaseBeforeGameplayManager>();
        LoadPrices(*panel);
        // Items stand in columns at x -500, 0 and 500: count at y 150, button at 0, price at -150.
        panel->GrenadeBuyButton =
            MakeButton("GrenadeBuyButton", root, {-500.f, 0.f}, panel, "BuyGrenadePressed");
        panel->KelvarBuyButton =
            MakeButton("KelvarBuyButton", root, {0.f, 0.f}, panel, "BuyKelvarPressed");
        panel->HelmetBuyButton =
            MakeButton("HelmetBuyButton", root, {500.f, 0.f}, panel, "BuyHelmetPressed");
        // Not stored in the manager, which learns of it only through the handler.
        MakeButton("PurchaseCloseButton", root, {0.f, -400.f}, panel, "CloseButtonPressed");
        panel->NumberOfGrenadesText = MakeLabel("NumberOfGrenadesText", root, {-500.f, 150.f});
        panel->NumberOfKelvarText = MakeLabel("NumberOfKelvarText", root, {0.f, 150.f}, "0/1");
        panel->NumberOfHelmetText = MakeLabel("NumberOfHelmetText", root, {500.f, 150.f}, "0/1");
        panel->GrenadePriceText = MakeLabel("GrenadePriceText", root, {-500.f, -150.f});
        panel->KelvarPriceText = MakeLabel("KelvarPriceText", root, {0.f, -150.f});
        panel->HelmetPriceText = MakeLabel("HelmetPriceText", root, {500.f, -150.f});
        panel->GrenadeFullText = MakeLabel("GrenadeFullText", root, {-500.f, 0.f}, "GRENADES FULL");
        // The notice sits exactly on the grenade button at (-500, 0), so it starts hidden.
        panel->GrenadeFullText->gameObject()->SetActive(false);
        root.SetActive(false);
      }};
}

}  // namespace scenes
