#pragma once

#include "engine/core/Prefab.h"

namespace scenes {

// The rewards screen: the root carries AchievementPanelControler (per-unit values from
// "rewards.json") and GamePlayAdRewardManager; children by index: 0 "Balances" (the wallet
// texts, each in its own pulsing parent), 1 "Lines" (win and achievement rows, cash and gold),
// 2 "Totals", 3 "Badges", 4 "DoubleRewardButton", 5 "NewGameButton", 6 "RewardEarnedObject"
// (hidden; AchievementRewardDoubledByAd), 7 "AdNotAvailable" (hidden, "NoAdsOkayButton").
engine::Prefab RewardPanelsPrefab();

}  // namespace scenes
