#pragma once

#include "engine/core/Prefab.h"

namespace scenes {

// The main menu's rewarded-ad offers. The root carries AdsMainPanelScript; children by index:
// 0 "AdsMainDisplayPanel" (hidden; the package buttons "AdPackage0".. from "adpackages.json"
// and "AdsBackButton"), 1 "AdsCallbackPanels" (AdsCallbackPanelManager: "RewardEarnedPanel"
// with the two slots and "OkRewardEarnedButton", "AdsNotAvailablePanel" with
// "ButtonOkAdsNotAvailable", both hidden), 2 "Paso" (PasoAdManager: "PasoButton",
// "MainPasoPanel" with "PasoWatchButton", "AdNotAvailablePasoPanel" with
// "OkAdNotAvailablePasoPanelButton", "PasoRewardEarnedPanel" with "PasoOkRewardEarnedButton",
// the last three hidden), 3 "AdsButton" (opens child 0).
engine::Prefab AdOffersPrefab();

// The pre-match screen's two offers: the root carries GameStarterAdManager; children
// "CashAdButton", "GoldAdButton" and "NoAdTextObject" (hidden, with "NoAdOkayButton").
engine::Prefab GameStarterAdOffersPrefab();

}  // namespace scenes
