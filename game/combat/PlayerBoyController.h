#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The user's body and input facade.
class PlayerBoyController : public engine::Component {
 public:
  static engine::Ref<PlayerBoyController> Instance;
  static PlayerBoyController* GetInstance();

  bool SittingToReload = false;

  void PlayerHit(int /*amount*/) {}
  void EnemyHitCursor() {}
  void Shoot(bool /*isFromShootButton*/) {}
  void Aim() {}
  void EnemyDeadCursor() {}
};
