#pragma once

#include "engine/core/Prefab.h"

namespace scenes {

// The purchase panel shown at the start of a match ("PurchaseBeforeGameplayPanel", hidden; prices
// from "start_panel.json"): PurchaseBeforeGameplayManager with the children "GrenadeBuyButton",
// "KelvarBuyButton", "HelmetBuyButton", "PurchaseCloseButton", the count and price labels and the
// hidden "GrenadeFullText". The black fader it shows on close is linked by the scene placing it.
engine::Prefab PurchasePanelPrefab();

}  // namespace scenes
