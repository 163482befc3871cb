#pragma once

#include "engine/core/Component.h"

// The gun holder's kick: each shot turns it, and it eases back to rest.
class Recoil : public engine::Component {
 public:
  float recoilReleaseSpeed = 2.f;

  void AddRecoil(float x, float y, float z);
  // End of the holder's got-shot animation.
  void SetAnimatorFalse();

  void Update() override;
  const engine::MethodTable* Methods() const override;
};
