#pragma once

#include <glm/glm.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen in the current frame. Positions are pixels from the bottom-left.
struct Touch {
  int fingerId = -1;
  glm::vec2 position{0.f};
  glm::vec2 rawPosition{0.f};
  glm::vec2 deltaPosition{0.f};  // since the previous frame
  float deltaTime = 0.f;
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace engine
