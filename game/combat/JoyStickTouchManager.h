#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The touch controls' move pad and view drag; so far only what the HUD and death code touch.
class JoyStickTouchManager : public engine::Component {
 public:
  static engine::Ref<JoyStickTouchManager> Instance;
  static JoyStickTouchManager* GetInstance();

  float _sniperZoomSensitivity = 1.f;

  void ResetTheJoystickAndViewDrag() {}
};
