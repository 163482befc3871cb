/*
 * Holds the one input state of the process and moves queued driver events into the current frame.
 * Once registered, Apply runs in the runtime's input phase: fingers first, then keys and buttons,
 * then the values derived from both. Each pass applies at most one change per finger or button and
 * carries the rest, in order, to the next frame's queue. Touches are folded into mouse button 0
 * last, since that needs the results of both passes.
 */
#include "engine/input/InputState.h"

#include <algorithm>

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

namespace {
const bool registered = ProcessStatics::Register([] { InputState::Get().Reset(); });
}

InputState& InputState::Get() {
  static InputState state;
  return state;
}

void InputState::EnsureRegistered() {
  static bool done = false;
  (void)registered;
  if (done) return;
  // The flag outlives Reset(), so the step is not registered a second time after a process reset.
  done = true;
  Runtime::RegisterSystem(FramePhase::Input, "input",
                          [] { InputState::Get().Apply(Time::unscaledDeltaTime); });
}

void InputState::Reset() {
  *this = InputState();
}

void InputState::Apply(float deltaTime) {
  ApplyFingers(deltaTime);
  ApplyButtons();

  mousePosition = pendingMousePosition;
  inputString = std::move(pendingText);
  // A moved-from string has unspecified content, so it is cleared before the next TypeText appends
  // to it.
  pendingText.clear();

  // Touches stand in for the primary mouse button, as on a phone: the first finger is the
  // pointer and any finger on the screen holds the button.
  bool touching = std::any_of(touches.begin(), touches.end(), [](const Touch& t) {
    return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
  });
  bool simulate = Input::simulateMouseWithTouches;
  bool held0 = realMouseHeld_[0] || (simulate && touching);
  // Both edges compare with last frame's mouseHeld[0], so it must be updated after them. A finger
  // landing while the real button is already held gives no second Down, and Up waits until both
  // are released.
  mouseDown[0] = held0 && !mouseHeld[0];
  mouseUp[0] = !held0 && mouseHeld[0];
  mouseHeld[0] = held0;
  // A touch that ended this frame is still listed, so the pointer stays at the lift point for the
  // Up frame.
  if (simulate && !touches.empty()) mousePosition = touches.front().position;

  if (gyro.enabled && gyroAvailable) {
    gyro.attitude = pendingAttitude;
    gyro.rotationRate = pendingRate;
    gyro.rotationRateUnbiased = pendingRateUnbiased;
  } else {
    gyro.attitude = glm::quat(1.f, 0.f, 0.f, 0.f);
    gyro.rotationRate = glm::vec3(0.f);
    gyro.rotationRateUnbiased = glm::vec3(0.f);
  }
}

void InputState::ApplyFingers(float deltaTime) {
  // Ended and cancelled touches have been visible for one frame. Dropping them before the queue is
  // read lets a new Begin reuse the finger id.
  std::erase_if(touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = glm::vec2(0.f);
    t.deltaTime = deltaTime;
  }
  changed_.clear();
  laterFingers_.clear();
  auto changed = [this](int id) {
    return std::find(changed_.begin(), changed_.end(), id) != changed_.end();
  };
  for (const FingerEvent& e : fingerQueue) {
    // Once a finger has changed, its later events all wait, which keeps their order. Begin, Move,
    // End queued together leave Move and End after this frame, and End alone after the next.
    if (changed(e.fingerId)) {
      laterFingers_.push_back(e);
      continue;
    }
    auto it = std::find_if(touches.begin(), touches.end(),
                           [&](const Touch& t) { return t.fingerId == e.fingerId; });
    if (e.kind == FingerEvent::Kind::Begin) {
      // Ignored events are not recorded in changed_, so the finger's next event can still apply in
      // this frame.
      if (it != touches.end()) continue;  // that finger is already down
      Touch t;
      t.fingerId = e.fingerId;
      t.position = t.rawPosition = e.position;
      t.deltaTime = deltaTime;
      t.phase = TouchPhase::Began;
      touches.push_back(t);
      changed_.push_back(e.fingerId);
      continue;
    }
    if (it == touches.end()) continue;  // a finger that is not down cannot move or lift
    if (e.hasPosition) {
      it->deltaPosition = e.position - it->position;
      it->position = e.position;
    }
    if (e.kind == FingerEvent::Kind::Move)
      it->phase = it->deltaPosition == glm::vec2(0.f) ? TouchPhase::Stationary : TouchPhase::Moved;
    else
      it->phase = e.kind == FingerEvent::Kind::End ? TouchPhase::Ended : TouchPhase::Canceled;
    changed_.push_back(e.fingerId);
  }
  // The postponed events become the queue; the old entries are cleared at the start of the next
  // pass.
  std::swap(fingerQueue, laterFingers_);
}

void InputState::ApplyButtons() {
  keyDown.fill(false);
  keyUp.fill(false);
  mouseDown.fill(false);
  mouseUp.fill(false);
  changed_.clear();
  laterButtons_.clear();
  for (const ButtonEvent& e : buttonQueue) {
    if (std::find(changed_.begin(), changed_.end(), e.code) != changed_.end()) {
      laterButtons_.push_back(e);
      continue;
    }
    if (e.code >= kMouseBase) {
      int b = e.code - kMouseBase;
      // Pressing a held button or releasing a free one is dropped without using up the frame.
      if (b < 0 || b >= kMouseButtons || realMouseHeld_[b] == e.press) continue;
      realMouseHeld_[b] = e.press;
      // Button 0 only updates the real state here; Apply works out its held, Down and Up values
      // together with the touches.
      if (b != 0) {
        mouseHeld[b] = e.press;
        (e.press ? mouseDown : mouseUp)[b] = true;
      }
    } else {
      if (e.code <= 0 || e.code >= static_cast<int>(KeyCode::Count) || keyHeld[e.code] == e.press)
        continue;
      keyHeld[e.code] = e.press;
      (e.press ? keyDown : keyUp)[e.code] = true;
    }
    changed_.push_back(e.code);
  }
  std::swap(buttonQueue, laterButtons_);
}

}  // namespace engine
