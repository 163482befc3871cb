/*
 * Turns a thumb's screen position into a movement vector and moves the knob to match.
 * OnPointerDown brightens or dims the pad and passes the point on to OnDrag, which writes
 * _inputVector; GetInput and GetAngle read it until OnPointerUp sets it back to zero. Awake has to
 * scale the alpha values before Start applies them.
 */
#include "combat/JoystickController.h"

#include <cmath>

#include "combat/JoyStickTouchManager.h"
#include "engine/Engine.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

engine::Ref<JoystickController> JoystickController::_instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { JoystickController::_instance = nullptr; });

constexpr float kAlphaScale = 255.f;
constexpr float kKnobTravel = 3.f;

// Only vectors longer than 1 are shortened, so small pushes keep their strength and a zero vector
// is never divided.
glm::vec2 ClampLength(glm::vec2 v) {
  float len = glm::length(v);
  return len > 1.f ? v / len : v;
}
}  // namespace

JoystickController* JoystickController::GetInstance() {
  return engine::CachedInstance(_instance);
}

void JoystickController::Awake() {
  // The scaling is done in place and so must happen once: 51 becomes 0.2, and a second pass would
  // make it almost invisible.
  BlurValueOnTouchJpad /= kAlphaScale;
  BlurValueDefaultJpad /= kAlphaScale;
  BlurValueOnTouchJstick /= kAlphaScale;
  BlurValueDefaultJstick /= kAlphaScale;
  _joypadImage = GetComponent<engine::Image>();
}

void JoystickController::Start() {
  _inputVector = glm::vec2(0.f);
  BlurDefault();
}

int JoystickController::GetAngle() const {
  int degrees = static_cast<int>(std::atan2(_inputVector.y, _inputVector.x) * 180.f / 3.14159265f);
  // Integer division cuts toward zero to steps of five degrees: 47 gives 45 and -47 gives -45.
  // With no input the angle is 0, the same as a push to the right.
  return degrees / 5 * 5;
}

void JoystickController::OnPointerDown(glm::vec2 point) {
  BlurOnTouch();
  _initPosition = point;
  // Handling the press as a drag gives input at once, before the thumb has moved.
  OnDrag(point);
}

void JoystickController::OnDrag(glm::vec2 point) {
  auto* knob = JoystickImage ? JoystickImage->GetComponent<engine::RectTransform>() : nullptr;
  auto* pad = GetComponent<engine::RectTransform>();
  if (!knob || !pad) return;
  auto* touch = JoyStickTouchManager::GetInstance();
  const engine::Camera* cam = touch ? touch->CanvasCam.get() : nullptr;
  glm::vec2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(knob, point, cam, local))
    return;
  // Measured from the knob's rest place (the pad's centre): measured from the moved knob, a
  // thumb held still would read its own last answer back and the walk would falter.
  local += knob->anchoredPosition();
  glm::vec2 size = pad->rect().size();
  // A pad without a size yet would cause a division by zero, so the last input is kept.
  if (size.x <= 0.f || size.y <= 0.f) return;
  // Half the pad's size counts as full input. On a pad 200 wide, a thumb 50 right of the centre
  // gives 0.5, and the knob moves 0.5 * 200 / 3, about 33.
  _inputVector = ClampLength(local / size * 2.f);
  knob->SetAnchoredPosition(_inputVector * size / kKnobTravel);
}

void JoystickController::OnPointerUp() {
  BlurDefault();
  _inputVector = glm::vec2(0.f);
  if (JoystickImage)
    if (auto* knob = JoystickImage->GetComponent<engine::RectTransform>())
      knob->SetAnchoredPosition(glm::vec2(0.f));
}

void JoystickController::Blur(float padAlpha, float knobAlpha) {
  if (_joypadImage) _joypadImage->color.a = padAlpha;
  if (JoystickImage) JoystickImage->color.a = knobAlpha;
}
