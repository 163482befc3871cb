/*
 * Answers the game's questions about input by reading the one InputState. Queued events are
 * applied by InputState::Apply, so touches, keys and buttons hold still between two applies, while
 * axes and gyroscope availability change as soon as a driver sets them. Button and key numbers are
 * checked before they index the state's arrays, and a bad one reads as not pressed.
 */
#include "engine/input/Input.h"

#include "engine/core/ProcessStatics.h"
#include "engine/input/InputState.h"

namespace engine {

namespace {
const bool registered = ProcessStatics::Register([] {
  Input::multiTouchEnabled = true;
  Input::simulateMouseWithTouches = true;
});

// Reading does not register the per-frame apply step; the driver's Queue() does.
InputState& State() {
  (void)registered;
  return InputState::Get();
}

bool ValidButton(int button) {
  return button >= 0 && button < InputState::kMouseButtons;
}

bool ValidKey(KeyCode key) {
  return key > KeyCode::None && key < KeyCode::Count;
}
}  // namespace

int Input::touchCount() {
  int n = static_cast<int>(State().touches.size());
  // New touches are appended, so the one reported is the oldest still listed: three fingers down
  // count as 1.
  return multiTouchEnabled ? n : (n > 0 ? 1 : 0);
}

Touch Input::GetTouch(int index) {
  // Bounded by touchCount(), so with multi-touch off index 1 is out of range even while a second
  // finger is down.
  if (index < 0 || index >= touchCount()) return Touch{};
  return State().touches[static_cast<std::size_t>(index)];
}

std::vector<Touch> Input::touches() {
  const auto& all = State().touches;
  return {all.begin(), all.begin() + touchCount()};
}

glm::vec3 Input::mousePosition() {
  return {State().mousePosition, 0.f};
}

bool Input::GetMouseButton(int button) {
  return ValidButton(button) && State().mouseHeld[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonDown(int button) {
  return ValidButton(button) && State().mouseDown[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonUp(int button) {
  return ValidButton(button) && State().mouseUp[static_cast<std::size_t>(button)];
}

bool Input::GetKey(KeyCode key) {
  return ValidKey(key) && State().keyHeld[static_cast<std::size_t>(key)];
}

bool Input::GetKeyDown(KeyCode key) {
  return ValidKey(key) && State().keyDown[static_cast<std::size_t>(key)];
}

bool Input::GetKeyUp(KeyCode key) {
  return ValidKey(key) && State().keyUp[static_cast<std::size_t>(key)];
}

bool Input::anyKey() {
  for (bool held : State().keyHeld)
    if (held) return true;
  for (bool held : State().mouseHeld)
    if (held) return true;
  return false;
}

bool Input::anyKeyDown() {
  for (bool down : State().keyDown)
    if (down) return true;
  for (bool down : State().mouseDown)
    if (down) return true;
  return false;
}

const std::string& Input::inputString() {
  return State().inputString;
}

float Input::GetAxis(std::string_view name) {
  auto it = State().axes.find(name);
  return it == State().axes.end() ? 0.f : it->second;
}

float Input::GetAxisRaw(std::string_view name) {
  return GetAxis(name);
}

// A reference, so that the game can set `enabled`; attitude and rates are overwritten at each
// apply.
Gyroscope& Input::gyro() {
  return State().gyro;
}

bool Input::isGyroAvailable() {
  return State().gyroAvailable;
}

}  // namespace engine
