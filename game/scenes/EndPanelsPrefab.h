#pragma once

#include "engine/core/Prefab.h"

namespace scenes {

// The match end: the root carries GameFinishedManager and WinnerDisplayManager; children by
// index: 0 "ExtraTimeOffer" (hidden; ExtraaTimeManager, its bar, offer text, "ViewAdButton",
// "NotNowButton" and the hidden "AdNotAvailablePanel" with "NoAdOkayButton"), 1
// "WinnersPanel4Vs4" (the team scoreboard, "ScoreboardContinueButton"), 2
// "LevelFinishedDisplay" (the campaign result, "LevelResultContinueButton"), 3
// "GameWinnerDisplayPanel", 4 "UICamera" (hidden), 5 the rewards screen (RewardPanelsPrefab,
// hidden). The in-match canvases and player objects are linked by the scene that places it.
engine::Prefab EndPanelsPrefab();

}  // namespace scenes
