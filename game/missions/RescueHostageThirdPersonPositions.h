#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The places of the success cut-scene: camera, soldier figure, one spot per hostage.
class RescueHostageThirdPersonPositions : public engine::Component {
 public:
  static engine::Ref<RescueHostageThirdPersonPositions> Instance;
  static RescueHostageThirdPersonPositions* GetInstance();

  engine::Ref<engine::GameObject> CameraTransform, ThirdPersonSoldiersTransform;
  std::vector<engine::Ref<engine::GameObject>> HostagesPositions;
};
