#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

// On each hit-direction mark: the mark switches itself off 20 frames after it shows.
class BulletDirectionFader : public engine::Component {
 public:
  void OnEnable() override;

 private:
  engine::Coroutine Fade();
};
