#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The user's death and respawn.
class PlayerDeadManager : public engine::Component {
 public:
  static engine::Ref<PlayerDeadManager> Instance;
  static PlayerDeadManager* GetInstance();
  engine::Ref<engine::GameObject> GrenadeButton;

  void PlayerDead() {}
};
