#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// A soldier's ragdoll.
class RagDollDeactivator : public engine::Component {
 public:
  void ZombieDied(bool /*isHeadShot*/) {}
  void ReviveZombie() {}
};
