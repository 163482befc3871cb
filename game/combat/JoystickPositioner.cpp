/*
 * Moves the joystick pad to where a thumb lands, then forwards the touch to the pad's
 * JoystickController. OnTouched starts a touch, OnDrag only passes points on, and OnFingerUp puts
 * the pad back and ends the input. _padAway tells whether the stored resting place may be
 * refreshed or must be kept.
 */
#include "combat/JoystickPositioner.h"

#include "combat/JoyStickTouchManager.h"
#include "combat/JoystickController.h"
#include "engine/Engine.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

engine::Ref<JoystickPositioner> JoystickPositioner::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { JoystickPositioner::Instance = nullptr; });
}  // namespace

JoystickPositioner* JoystickPositioner::GetInstance() {
  return engine::CachedInstance(Instance);
}

void JoystickPositioner::Awake() {
  _selfImage = GetComponent<engine::Image>();
  if (JoyPad) {
    _joypadImage = JoyPad->GetComponent<engine::Image>();
    _joyStickController = JoyPad->GetComponent<JoystickController>();
    _joypadAnchoredPosition = JoyPad->anchoredPosition();
  }
}

void JoystickPositioner::OnTouched(glm::vec2 point) {
  auto* area = GetComponent<engine::RectTransform>();
  auto* touch = JoyStickTouchManager::GetInstance();
  const engine::Camera* cam = touch ? touch->CanvasCam.get() : nullptr;
  // The resting place is the pad's place when a thumb first lands: a saved control layout
  // applied after the pad woke moves it, and the pad must come back there, not to the scene's.
  if (JoyPad && !_padAway) _joypadAnchoredPosition = JoyPad->anchoredPosition();
  // Set even when the point cannot be converted, so a second press before the lift does not store
  // the moved pad's place as its resting place.
  _padAway = true;
  glm::vec2 local;
  if (area && JoyPad &&
      engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(area, point, cam, local)) {
    glm::vec2 size = area->rect().size();
    if (size.x > 0.f && size.y > 0.f) {
      // Turns an offset from the area's centre into a fraction of its size. In an area of 400 by
      // 200, the offset (-100, 0) becomes (0.25, 0.5) and puts the pad at (100, 100).
      glm::vec2 at = local / size + glm::vec2(0.5f);
      float len = glm::length(at);
      // Fractions longer than 1 are pulled back toward the origin: (0.9, 0.8) has length 1.2 and
      // becomes about (0.75, 0.66).
      if (len > 1.f) at /= len;
      JoyPad->SetAnchoredPosition(at * size);
    }
  }
  // Comes after the move, because the controller measures the thumb from the pad's centre.
  if (_joyStickController) _joyStickController->OnPointerDown(point);
}

void JoystickPositioner::OnDrag(glm::vec2 point) {
  if (_joyStickController) _joyStickController->OnDrag(point);
}

void JoystickPositioner::OnFingerUp() {
  // A lift without an earlier press leaves the pad where it is.
  if (JoyPad && _padAway) JoyPad->SetAnchoredPosition(_joypadAnchoredPosition);
  _padAway = false;
  if (_joyStickController) _joyStickController->OnPointerUp();
}
