#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Ostrel {

class FPSController;

// The kit's ladder volume; it only finds the player's controller.
class LadderTrigger : public engine::Component {
 public:
  engine::Ref<FPSController> controller;

  void Start() override;
};

}  // namespace Ostrel
