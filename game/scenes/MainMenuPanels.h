#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The main menu's panels of the arsenal, the rewarded-ad offers and the rating prompt, each a
// root of its own over the menu's canvas:
// - "ArsenalPanel" (hidden; the home's "ShopButton" opens it; children as ArsenalPanelPrefab);
// - "AdOffers" (under the home, so hidden with it while the consent gate is up: "AdsButton"
//   opens the packages, "PasoButton" the special package);
// - "RateUsMenu" (hidden; the home's "RateUsButton" opens it).
struct MainMenuPanels {
  engine::Ref<engine::GameObject> Arsenal;
  engine::Ref<engine::GameObject> AdOffers;
  // The special package's own panel, the one the back key closes.
  engine::Ref<engine::GameObject> PasoRelatedPanels;
  engine::Ref<engine::GameObject> RateUs;

  // Builds the three roots; `home` is the home screen, `rateUsButton` its button that opens the
  // rating panel and that the panel hides once the player has rated or declined.
  static MainMenuPanels Place(engine::GameObject& home, engine::GameObject& rateUsButton);
};
