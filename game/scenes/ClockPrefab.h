#pragma once

#include "engine/core/Prefab.h"

namespace scenes {

// The match clock: the root carries Timer and its tick source; children by index: 0 the clock
// text "TimerText", 1 "LastRemainingTime" (hidden; the large last-seconds figure with its
// "LastRemainingScaling" animation), 2 "ExtraTimeText" (hidden; the extra minute).
engine::Prefab ClockPrefab();

}  // namespace scenes
