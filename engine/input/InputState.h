#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Gyroscope.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// The input of the current frame and what a driver has queued for the next ones. Input reads it,
// InputDriver writes the queue, and the engine applies the queue once a frame in the input
// phase, before Update.
//
// Each queued change of one finger, key or mouse button takes a frame of its own, so a queued
// press and release give a Down frame and then an Up frame, and a queued touch that begins,
// moves and ends shows Began, Moved and Ended in three frames.
class InputState {
 public:
  static InputState& Get();
  // Registers the per-frame apply step with the runtime (once per process).
  static void EnsureRegistered();

  struct FingerEvent {
    enum class Kind { Begin, Move, End, Cancel };
    int fingerId;
    Kind kind;
    glm::vec2 position;
    bool hasPosition;
  };
  struct ButtonEvent {
    int code;  // key code, or mouse button (0..2) offset by kMouseBase
    bool press;
  };
  static constexpr int kMouseBase = 1000;
  static constexpr int kMouseButtons = 3;

  // Applies the queue to the current frame.
  void Apply(float deltaTime);
  void Reset();

  // Current frame.
  std::vector<Touch> touches;
  std::array<bool, static_cast<int>(KeyCode::Count)> keyHeld{}, keyDown{}, keyUp{};
  std::array<bool, kMouseButtons> mouseHeld{}, mouseDown{}, mouseUp{};
  glm::vec2 mousePosition{0.f};
  std::map<std::string, float, std::less<>> axes;
  std::string inputString;
  Gyroscope gyro;
  bool gyroAvailable = false;

  // Queue.
  std::deque<FingerEvent> fingerQueue;
  std::deque<ButtonEvent> buttonQueue;
  glm::vec2 pendingMousePosition{0.f};
  std::string pendingText;
  glm::quat pendingAttitude{1.f, 0.f, 0.f, 0.f};
  glm::vec3 pendingRate{0.f}, pendingRateUnbiased{0.f};

 private:
  void ApplyFingers(float deltaTime);
  void ApplyButtons();
  // Real mouse buttons, before touches are folded in.
  std::array<bool, kMouseButtons> realMouseHeld_{};
  // Scratch of each frame's application, kept so that applying the input allocates nothing.
  std::deque<FingerEvent> laterFingers_;
  std::deque<ButtonEvent> laterButtons_;
  std::vector<int> changed_;
};

}  // namespace engine
