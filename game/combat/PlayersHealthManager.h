#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The user's health display.
class PlayersHealthManager : public engine::Component {
 public:
  static engine::Ref<PlayersHealthManager> Instance;
  static PlayersHealthManager* GetInstance();

  void UpdateUsersHealthUI(int /*health*/, int /*armour*/) {}
  void UpdatePlayersHealthForTheFirstTime() {}
};
