#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/input/KeyCode.h"

namespace engine {

// Feeds input to the game: a test, the autopilot or a terminal queues what the player does, and
// the engine applies it at the next frame's input phase. Each change of one finger, key or mouse
// button takes a frame of its own (see InputState), so a whole tap can be queued at once.
// A move or lift of a finger that is not down, or a second begin of one that is, is ignored.
class InputDriver {
 public:
  static void BeginTouch(int fingerId, glm::vec2 position);
  static void MoveTouch(int fingerId, glm::vec2 position);
  static void EndTouch(int fingerId);
  static void EndTouch(int fingerId, glm::vec2 position);
  static void CancelTouch(int fingerId);
  // Begin, then end one frame later, at the same point.
  static void Tap(int fingerId, glm::vec2 position);

  static void SetMousePosition(glm::vec2 position);
  static void PressMouseButton(int button);
  static void ReleaseMouseButton(int button);

  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);
  // Press, then release one frame later.
  static void TapKey(KeyCode key);

  static void SetAxis(std::string_view name, float value);
  static void TypeText(std::string_view text);

  static void SetGyroscopeAvailable(bool available);
  // Radians per second; `unbiased` is taken equal to `rate`.
  static void SetGyroscope(const glm::quat& attitude, const glm::vec3& rate);

  // Drops everything queued and not yet applied.
  static void ClearQueue();
};

}  // namespace engine
