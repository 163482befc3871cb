/*
 * Turns driver calls into entries of InputState for the next input phase to apply. Finger, key and
 * mouse button changes go through Finger() and Button() into two ordered queues, where a second
 * change of the same finger or button waits for a later frame. Pointer position, typed text and
 * gyroscope readings are pending values outside those queues. Axes and gyroscope availability are
 * written straight to the current state.
 */
#include "engine/input/InputDriver.h"

#include "engine/input/InputState.h"

namespace engine {

namespace {
InputState& Queue() {
  // The per-frame apply step must be registered, or what is queued would not be picked up.
  InputState::EnsureRegistered();
  return InputState::Get();
}

void Finger(int fingerId, InputState::FingerEvent::Kind kind, glm::vec2 position, bool has) {
  Queue().fingerQueue.push_back({fingerId, kind, position, has});
}

void Button(int code, bool press) {
  Queue().buttonQueue.push_back({code, press});
}
}  // namespace

void InputDriver::BeginTouch(int fingerId, glm::vec2 position) {
  Finger(fingerId, InputState::FingerEvent::Kind::Begin, position, true);
}

void InputDriver::MoveTouch(int fingerId, glm::vec2 position) {
  Finger(fingerId, InputState::FingerEvent::Kind::Move, position, true);
}

void InputDriver::EndTouch(int fingerId) {
  Finger(fingerId, InputState::FingerEvent::Kind::End, {}, false);
}

void InputDriver::EndTouch(int fingerId, glm::vec2 position) {
  Finger(fingerId, InputState::FingerEvent::Kind::End, position, true);
}

void InputDriver::CancelTouch(int fingerId) {
  Finger(fingerId, InputState::FingerEvent::Kind::Cancel, {}, false);
}

void InputDriver::Tap(int fingerId, glm::vec2 position) {
  BeginTouch(fingerId, position);
  // The lift carries no position, so the touch ends where it last was.
  EndTouch(fingerId);
}

void InputDriver::SetMousePosition(glm::vec2 position) {
  Queue().pendingMousePosition = position;
}

void InputDriver::PressMouseButton(int button) {
  // The offset keeps mouse buttons apart from key codes in the shared queue: button 1 is queued as
  // 1001.
  Button(InputState::kMouseBase + button, true);
}

void InputDriver::ReleaseMouseButton(int button) {
  Button(InputState::kMouseBase + button, false);
}

void InputDriver::PressKey(KeyCode key) {
  Button(static_cast<int>(key), true);
}

void InputDriver::ReleaseKey(KeyCode key) {
  Button(static_cast<int>(key), false);
}

void InputDriver::TapKey(KeyCode key) {
  PressKey(key);
  ReleaseKey(key);
}

void InputDriver::SetAxis(std::string_view name, float value) {
  Queue().axes[std::string(name)] = value;
}

void InputDriver::TypeText(std::string_view text) {
  Queue().pendingText += text;
}

void InputDriver::SetGyroscopeAvailable(bool available) {
  Queue().gyroAvailable = available;
}

void InputDriver::SetGyroscope(const glm::quat& attitude, const glm::vec3& rate) {
  auto& q = Queue();
  q.pendingAttitude = attitude;
  q.pendingRate = rate;
  q.pendingRateUnbiased = rate;
}

void InputDriver::ClearQueue() {
  // The pointer position, axes and gyroscope readings stay as last set.
  auto& q = InputState::Get();
  q.fingerQueue.clear();
  q.buttonQueue.clear();
  q.pendingText.clear();
}

}  // namespace engine
