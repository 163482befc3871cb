#include "scenes/MainMenuPanels.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "scenes/AdOffersPrefab.h"
#include "scenes/ArsenalPanelPrefab.h"
#include "scenes/RateUsPrefab.h"
#include "services/PasoAdManager.h"
#include "services/RateUsControllerMainMenu.h"

namespace {
using engine::GameObject;

// A root built from its template under the prefab's own name (not a "(Clone)"), asleep until
// shown when `shown` is false.
GameObject* PlaceRoot(const engine::Prefab& prefab, bool shown, GameObject* parent = nullptr) {
  GameObject* root = GameObject::Create(prefab.name, parent ? parent->transform() : nullptr);
  if (!shown) root->SetActive(false);
  prefab.build(*root);
  return root;
}
}  // namespace

MainMenuPanels MainMenuPanels::Place(engine::GameObject& home, engine::GameObject& rateUsButton) {
  MainMenuPanels panels;
  panels.Arsenal = PlaceRoot(scenes::ArsenalPanelPrefab(), false);
  GameObject* offers = PlaceRoot(scenes::AdOffersPrefab(), true, &home);
  panels.AdOffers = offers;
  if (auto* paso = offers->GetComponentInChildren<PasoAdManager>(true))
    panels.PasoRelatedPanels = paso->MainPasoPanel;

  // The rating prompt's template hides its own root.
  GameObject* rate = PlaceRoot(scenes::RateUsMenuPrefab(), true);
  panels.RateUs = rate;
  if (auto* controller = rate->GetComponent<RateUsControllerMainMenu>())
    controller->RateUsButton = &rateUsButton;
  if (auto* button = rateUsButton.GetComponent<engine::Button>())
    button->onClick.AddListener([rate = panels.RateUs] {
      if (rate) rate->SetActive(true);
    });
  return panels;
}
