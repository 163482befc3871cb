#pragma once

#include "engine/core/Component.h"

// A mission type the campaign does not play; its scenes still carry it.
class KillEnemyInTimeLevel : public engine::Component {
 public:
  void Start() override {}
  void Update() override {}
};
