#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Renderer;
}

// One muzzle-flash sprite: a fresh random turn about the barrel's vertical on each shot.
class MuzzzleFlash1 : public engine::Component {
 public:
  float minWaitTime = 0.f, maxWaitTime = 0.f;
  engine::Ref<engine::Renderer> muzzleflash;

  void OnEnable() override;
};
