#pragma once

#include <string>

#include "support/EngineFixture.h"

namespace testing_support {

// The main menu's saved-state objects, built as the menu scene builds them: the player-data and
// store-data singletons, the profile loader, the store and the counters, with the authored data.
class MenuScene : public EngineFixture {
 protected:
  // Loads the menu scene "menu". With `storeFirst` the store component is created (and so
  // starts) before the profile loader, the order in which a stale first-run flag would show.
  void OpenMenu(bool storeFirst = false);
};

}  // namespace testing_support
