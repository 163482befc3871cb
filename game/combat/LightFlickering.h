#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class Light;
}

// The muzzle light: on and off at random waits for as long as the object lives.
class LightFlickering : public engine::Component {
 public:
  float minWaitTime = 0.01f, maxWaitTime = 0.05f;
  engine::Ref<engine::Light> MuzzleFlashLight;

  void Start() override;

 private:
  engine::Coroutine Flicker();
};
