#pragma once

#include "engine/core/Prefab.h"

namespace scenes {

// The HUD's small counters, placed under "HUD":
// - "RespawnPanel" (hidden) with "RespawnText": the countdown after the user's death
//   (`RespawnTimeShower`);
// - "LivesAndKills" with "TotalKillsByKillsNeeded" and the first life icon "LifeImage": the
//   campaign's kills-of-needed counter and lives row (`LivesAndKillsInLevelIndication`);
// - "CashAndGoldEarned" (hidden) with "CashObject"/"CashText" and "GoldObject"/"GoldText": the
//   per-kill earnings notice (`CashAndGoldEarnedDisplayGameplay`).
engine::Prefab HudCountersPrefab();

}  // namespace scenes
