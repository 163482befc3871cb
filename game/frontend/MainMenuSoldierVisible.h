#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// Told when a full-screen panel covers the home screen's soldier model and when it goes; the
// model is left as it is.
class MainMenuSoldierVisible : public engine::Component {
 public:
  static engine::Ref<MainMenuSoldierVisible> Instance;
  static MainMenuSoldierVisible* GetInstance();

  engine::Ref<engine::GameObject> Soldier;

  void MakeSoldierVisible(bool) {}
  // MakeSoldierVisible on the scene's instance, when there is one.
  static void Make(bool visible);
};
