#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Camera effects: the hit shake's entry point, which leaves the view still, the shake itself,
// and the lift of the view at the end of a won campaign level.
class CameraShakeScriptTorvik : public engine::Component {
 public:
  static constexpr float kLiftDelay = 1.f;
  static constexpr float kLiftHeight = 5.f;
  static constexpr float kLiftStep = 0.1f;
  static constexpr float kLiftHold = 2.f;

  static engine::Ref<CameraShakeScriptTorvik> Instance;
  static CameraShakeScriptTorvik* GetInstance();

  engine::Ref<engine::Transform> camTransform;
  float decreaseFactor = 1.f;
  glm::vec3 originalPos{0.f};
  engine::Ref<engine::GameObject> CameraHolderObject;
  engine::CoroutineHandle CameraShakeCoroutine;
  bool _isShaking = false;

  // Called when the user is hit; the view stays still.
  void ShakeCamera(float /*time*/, float /*Amount*/) {}
  void StopShakingCamera();
  void ShakeItBaby(float time, float Amount);
  void LiftAndRotateCameraView();

  void Start() override;

 private:
  engine::Coroutine Shake(float time, float amount);
  engine::Coroutine LiftCamera();
};
