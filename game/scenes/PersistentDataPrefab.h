#pragma once

#include "engine/core/Prefab.h"

// The saved-state singletons the main menu keeps for the whole process: root "PersistentData"
// with the player-data and store-data components (authored defaults from "player.json" and
// "store.json"), which keep themselves across scene loads.
class PersistentDataPrefab {
 public:
  static engine::Prefab Make();
  // The menu's two loaders, placed in the active scene as the main menu places them: the
  // profile loader "PlayerManager", then the store "Store", which loads the purchase records.
  // Once they have started, the ledger reads them (RemoteValueFetch::FetchDataFromRemote).
  static void PlaceLoaders();
};
