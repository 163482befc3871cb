/*
 * Each frame adds the gyroscope's y rotation rate to the object's yaw, if the device has one.
 */
#include "combat/RotateWithGyro.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/presentation/SystemInfo.h"

void RotateWithGyro::Start() {
  _gyroSupported = engine::SystemInfo::supportsGyroscope;
  if (_gyroSupported) engine::Input::gyro().enabled = true;
}

void RotateWithGyro::Update() {
  if (!_gyroSupported) return;
  transform()->Rotate({0.f, engine::Input::gyro().rotationRateUnbiased.y, 0.f});
  // Clears pitch and roll, keeping only yaw.
  transform()->SetEulerAngles({0.f, transform()->eulerAngles().y, 0.f});
}
