/*
 * Blends the animated rotation back toward the one stored in Start, in LateUpdate so that the
 * animation has already written its pose.
 */
#include "combat/MinimizeRotation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

void MinimizeRotation::Start() {
  _initRotation = transform()->localRotation();
  // Zero would freeze the starting rotation, so it means unset; at 0.3 a 40 degree turn shows as
  // 12.
  if (LerpScale == 0.f) LerpScale = 0.3f;
}

void MinimizeRotation::LateUpdate() {
  transform()->SetLocalRotation(
      engine::Quaternion::Slerp(_initRotation, transform()->localRotation(), LerpScale));
}
