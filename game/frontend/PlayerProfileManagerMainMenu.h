#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

// The profile panel. Only what the saved-state classes call so far; the statistics and the
// recent-match queue come with the profile screen.
class PlayerProfileManagerMainMenu : public engine::Component {
 public:
  static engine::Ref<PlayerProfileManagerMainMenu> _instance;
  static PlayerProfileManagerMainMenu* GetInstance();

  static void SaveDailyRecord(int /*headshots*/, int /*kills*/) {}
  engine::Coroutine LoadStats();
};
