#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class Canvas;
class Image;
}  // namespace engine

// The hostage level's success cut-scene: fade to black, a third-person view of a soldier
// figure with the hostages beside it, fade back, the success message, the win.
class RescueHostageThirdPersonViewAfterRescued : public engine::Component {
 public:
  static constexpr float kFade = 1.1f;
  static constexpr float kView = 0.8f;
  static constexpr float kBeforeWin = 0.7f;
  static constexpr float kMessage = 2.7f;

  static engine::Ref<RescueHostageThirdPersonViewAfterRescued> Instance;
  static RescueHostageThirdPersonViewAfterRescued* GetInstance();

  engine::Ref<engine::GameObject> ThirdPersonSoldier;
  engine::Ref<engine::Image> BlackOutImage;
  engine::Ref<engine::Camera> MainCamera, ThirdPersonCamera;
  engine::Ref<engine::Canvas> MainCanvas;
  engine::Ref<engine::GameObject> SuccessfulText;
  int CutScenesStarted = 0;

  void Start() override;
  void ShowThirdPersonView();
  void MissionCompleted() { ShowThirdPersonView(); }

 private:
  engine::Coroutine CutScene();
  void SetBlackAlpha(float alpha);
};
