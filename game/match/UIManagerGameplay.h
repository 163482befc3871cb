#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
class MonsterController;

// The in-game HUD.
class UIManagerGameplay : public engine::Component {
 public:
  static engine::Ref<UIManagerGameplay> Instance;
  static UIManagerGameplay* GetInstance();

  engine::Ref<MonsterController> Player;
  int _playersTotalKills = 0;
  int _opponentsTotalKills = 0;
  void PlayerDied() {}
  void OpponentDied() {}
};
