#pragma once

#include "engine/core/Prefab.h"

namespace scenes {

// The post-match unlock progress (UnlockRewardsProgressManager and
// ProgressPanelCashAndGoldUpdate on the root, prices from "unlock_progress.json", wins needed
// from "player.json"): the bars "WinFill", "CashFill", "GoldFill" and their labels, the buttons
// "UnlockWithCashButton", "UnlockWithGoldButton", "UnlockWithGamesButton", "UnlockNextButton",
// "ChestBoxButton" (its picture "Box"), "BoxClickedMessagePanel" (hidden; child 0
// "BoxMessageText"), "Confetti" (hidden; "ConfettiNextButton"). Built hidden: the match's end
// screen shows it.
engine::Prefab UnlockProgressPrefab();

// The campaign's team-match announcement: the root carries FourVsFourUnlockedPanel; child
// "Fourvs4panel" (hidden) holds "Play4Vs4Button" and "ContinueCampaignButton".
engine::Prefab FourVsFourUnlockedPanelPrefab();

}  // namespace scenes
