#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

// A copy of the screen blood shown on a hit: it fades out in about 20 frames and then hides
// itself, so the next hit shows it again instead of making another copy.
class BloodOnCamera : public engine::Component {
 public:
  static constexpr float kStartAlpha = 0.665f;
  static constexpr float kFadeStep = 0.035f;

  void OnEnable() override;

 private:
  engine::Coroutine Fade();
};
