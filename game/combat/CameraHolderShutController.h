#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// On the camera holder: its hit animation switches the animator off when it ends.
class CameraHolderShutController : public engine::Component {
 public:
  void SetAnimatorFalse();

  const engine::MethodTable* Methods() const override;
};
