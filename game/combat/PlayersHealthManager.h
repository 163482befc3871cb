/*
 * Holds a shared instance and a camera reference; both update methods have empty bodies, so
 * calling them changes neither health nor display.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

// The user's health display.
class PlayersHealthManager : public engine::Component {
 public:
  static engine::Ref<PlayersHealthManager> Instance;
  static PlayersHealthManager* GetInstance();
  engine::Ref<engine::Camera> MainCamera;

  void UpdateUsersHealthUI(int /*health*/, int /*armour*/) {}
  void UpdatePlayersHealthForTheFirstTime() {}
};
