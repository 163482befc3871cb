#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Gyroscope.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// What the player's fingers, keys and device motion do in the current frame. Everything here is
// written by a driver (engine::InputDriver) and applied in the frame's input phase, so Down and
// Up readings and the Began and Ended touch phases last exactly one frame.
class Input {
 public:
  // When false only the first finger is reported.
  static inline bool multiTouchEnabled = true;
  // When true the first finger also moves the mouse pointer and any finger holds button 0.
  static inline bool simulateMouseWithTouches = true;

  static int touchCount();
  // A touch out of range reads as a cancelled touch of finger -1.
  static Touch GetTouch(int index);
  static std::vector<Touch> touches();
  static bool touchSupported() { return true; }

  // Pixels from the bottom-left corner; z is always 0.
  static glm::vec3 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();
  // Text typed this frame ('\b' for a deleted character, '\n' for return).
  static const std::string& inputString();

  // The value a driver last set for the named axis, 0 for an unknown one.
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);

  static Gyroscope& gyro();
  static bool isGyroAvailable();
};

}  // namespace engine
