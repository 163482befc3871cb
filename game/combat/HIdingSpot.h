#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

// One place a bot could hide behind; held once a bot is sent there.
class HIdingSpot : public engine::Component {
 public:
  bool IsUsed = false;
  engine::Ref<engine::Transform> Transform;

  void Awake() override;
};
