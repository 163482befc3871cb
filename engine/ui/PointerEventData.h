#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/presentation/Camera.h"

namespace engine {

// What a pointer (a finger or the mouse) is doing, as handed to the UI's pointer handlers.
struct PointerEventData {
  int pointerId = -1;  // the finger id; -1 for the mouse
  glm::vec2 position{0.f};
  glm::vec2 delta{0.f};
  glm::vec2 pressPosition{0.f};
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;
  Ref<GameObject> pointerEnter;  // the raycast hit under the pointer
  Ref<GameObject> pointerPress;  // the object that took the press
  Ref<GameObject> pointerDrag;   // the object that takes the drag
  Ref<Camera> pressEventCamera;  // the camera of the pressed widget's canvas (null: overlay)
  Ref<Camera> enterEventCamera;
};

}  // namespace engine
