#pragma once

#include <string_view>

#include <glm/glm.hpp>

namespace engine {

class Button;

// Presses UI buttons as a player's finger would, for tests and the autopilot.
class UiDriver {
 public:
  // Sends a pointer down, up and click through the event routing at the centre of the active
  // button of that object name (of several, the first whose centre is not covered). True only
  // when the button's onClick was raised: a covered, hidden or non-interactable button, or no
  // button of that name, gives false.
  static bool Press(std::string_view objectName);
  // A tap at a screen point: down, up and click, routed as usual.
  static void TapAt(glm::vec2 screenPoint);
  // The button's centre in screen pixels.
  static glm::vec2 ScreenCenter(const Button* button);
};

}  // namespace engine
