#pragma once

#include "engine/core/Prefab.h"

namespace scenes {

// The main menu's rate-us panel (RateUsControllerMainMenu on the root, built hidden; the menu's
// "RateUsButton" opens it): "RateUsPanel" with the star buttons "RateStar1" to "RateStar5" and
// "RateUsSubmitButton", "SuggestionPanel" (hidden; "SuggestionSubmitButton",
// "SuggestionNotNowButton"), "ThankYouObject" (hidden; "ThankYouText").
engine::Prefab RateUsMenuPrefab();

// The match's twin (RateUsController), with "RateUsDontAskAgainButton" and its tick and
// "MayBeLaterButton"; nothing opens its panel, the root decides the way on after the skin offer.
engine::Prefab RateUsMatchPrefab();

}  // namespace scenes
