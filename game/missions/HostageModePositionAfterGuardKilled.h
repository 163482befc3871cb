#pragma once

#include "engine/core/Component.h"

// The trigger at the prison gate: the user's first arrival starts the gate sequence.
class HostageModePositionAfterGuardKilled : public engine::Component {
 public:
  bool _playerEntered = false;
  void OnTriggerEnter(engine::Collider* other) override;
};
