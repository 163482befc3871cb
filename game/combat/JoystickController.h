#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

// The joystick pad and its knob: turns the thumb's offset from the pad's centre into the
// movement input (length 0..1).
class JoystickController : public engine::Component {
 public:
  static engine::Ref<JoystickController> _instance;
  static JoystickController* GetInstance();

  // Editor values 0..255, alphas 0..1 once awake.
  float BlurValueOnTouchJpad = 0.f, BlurValueDefaultJpad = 0.f;
  float BlurValueOnTouchJstick = 0.f, BlurValueDefaultJstick = 0.f;
  engine::Ref<engine::Image> JoystickImage;
  engine::Ref<engine::Image> _joypadImage;
  glm::vec2 _initPosition{0.f};
  glm::vec2 _difference{0.f};
  engine::Ref<engine::Transform> PlayersTransform;
  int DragSpeed = 5;
  glm::vec2 _inputVector{0.f};

  void Awake() override;
  void Start() override;

  glm::vec2 GetInput() const { return _inputVector; }
  int GetAngle() const;
  void OnPointerDown(glm::vec2 point);
  void OnDrag(glm::vec2 point);
  void OnPointerUp();
  void Blur(float padAlpha, float knobAlpha);
  void BlurDefault() { Blur(BlurValueDefaultJpad, BlurValueDefaultJstick); }
  void BlurOnTouch() { Blur(BlurValueOnTouchJpad, BlurValueOnTouchJstick); }
};
