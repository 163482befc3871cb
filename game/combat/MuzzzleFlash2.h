#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Renderer;
}

// The second muzzle-flash sprite: its turn is drawn from the reversed bounds, 1 to 359.
class MuzzzleFlash2 : public engine::Component {
 public:
  float minWaitTime = 0.f, maxWaitTime = 0.f;
  engine::Ref<engine::Renderer> muzzleflash;

  void OnEnable() override;
};
