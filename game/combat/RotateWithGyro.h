#pragma once

#include "engine/core/Component.h"

// Turns its object about the vertical axis with the gyroscope; yaw only.
class RotateWithGyro : public engine::Component {
 public:
  bool _gyroSupported = false;

  void Start() override;
  void Update() override;
};
