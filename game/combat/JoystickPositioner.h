#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine
class JoystickController;

// Places the joystick pad under the thumb where it lands in the joystick area, and returns it to
// its resting place when the thumb lifts.
class JoystickPositioner : public engine::Component {
 public:
  static engine::Ref<JoystickPositioner> Instance;
  static JoystickPositioner* GetInstance();

  engine::Ref<engine::RectTransform> JoyPad;
  engine::Ref<engine::Image> _joypadImage;
  engine::Ref<JoystickController> _joyStickController;
  engine::Ref<engine::Image> _selfImage;
  glm::vec2 _joypadAnchoredPosition{0.f};

  void Awake() override;
  void OnTouched(glm::vec2 point);
  void OnDrag(glm::vec2 point);
  void OnFingerUp();

 private:
  // The pad is under a thumb, away from its resting place.
  bool _padAway = false;
};
