#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Camera;
class Canvas;
class Image;
class Transform;
}  // namespace engine

// The shelter mission's burn view: a fade to a third-person camera on a soldier figure with a
// flame thrower facing the tent, and back to first person once the tent has burnt out.
class FireModeShowThirdPerson : public engine::Component {
 public:
  static constexpr float kFadeIn = 1.4f;
  static constexpr float kHoldIn = 0.3f;
  static constexpr float kFadeBack = 0.6f;
  static constexpr float kFadeOut = 1.f;
  static constexpr float kHoldOut = 0.2f;

  static engine::Ref<FireModeShowThirdPerson> Instance;
  static FireModeShowThirdPerson* GetInstance();

  engine::Ref<engine::Image> ScreenBlackImage;
  engine::Ref<engine::GameObject> ThirdPersonSoldier;
  engine::Ref<engine::Camera> ThirdPersonCamera, MainCamera, WeaponCamera;
  engine::Ref<engine::Canvas> MainCanvas;
  engine::Ref<engine::Button> FireButton;
  engine::Ref<engine::Transform> TentTransform, GlowTransform, CameraTransform;
  engine::Ref<engine::GameObject> _glowObject;

  void Start() override;
  void OnDestroy() override;
  void ShowThirdPerson(engine::Transform* tentTransform, engine::Transform* glowTransform,
                       engine::Transform* cameraTransform, engine::GameObject* glowthing);
  void TentFinishedBurning(engine::GameObject* tent);

 private:
  engine::Coroutine SwitchToThirdPerson();
  engine::Coroutine ReturnToFirstPerson(engine::Ref<engine::GameObject> tent);
  engine::Coroutine Fade(float from, float to, float seconds);
  void SetAlpha(float alpha);
  void FindSceneCameras();
  void WeatherFollows(engine::Transform* target, bool player);
};
