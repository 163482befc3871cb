#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Camera shake.
class CameraShakeScriptTorvik : public engine::Component {
 public:
  static engine::Ref<CameraShakeScriptTorvik> Instance;
  static CameraShakeScriptTorvik* GetInstance();

  void ShakeCamera(float /*duration*/, float /*amount*/) {}
  void StopShakingCamera() {}
};
