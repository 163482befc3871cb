#pragma once

#include "engine/core/Prefab.h"

// The team match's matchmaking screen (the persistent gameplay root's child 2), spawned inactive.
// Children by index: 0 "MatchMakingCamera" (orthographic), 1 "Cards" (cards 0 to 3 the user's
// side, 4 to 7 the opponents, left to right), 2 "MapBorders" (industrial, dirt, winter,
// science-fiction), 3 "WaitingBar". Each card: 0 "LoadingPanel", 1 "SoldiersBody" (0 "Clothes",
// 1 "Weapons", 2 "Equipments"), 2 "NameCanvas" with its "Name" text.
class MatchMakingScreenPrefab {
 public:
  static constexpr int kCardsASide = 4;
  static engine::Prefab Make();
};
