#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"

namespace engine {

// Routes pointers to the UI, the way a mainstream UI toolkit's event system does.
//
// A press goes to the topmost raycast target under the point (UiRaycaster): walking up from it,
// the first object with an IPointerDownHandler takes the press (or, failing that, the first
// with an IPointerClickHandler), and the first with an IDragHandler is the drag target. Moving
// `pixelDragThreshold` pixels from the press point begins the drag (IBeginDragHandler), and
// when the drag target is not the pressed object the press is released (IPointerUpHandler) and
// can no longer click. Every later move is an IDragHandler call. Releasing sends
// IPointerUpHandler to the pressed object, IPointerClickHandler to it when the release is over
// it (the click target walking up from the hit under the release), and IEndDragHandler to the
// drag target. Handlers are the active and enabled components of the chosen object that
// implement the interface; a handler that throws is logged and routing goes on.
//
// Each frame, after input is applied, touches (by finger id) or, without touches, the mouse's
// button 0 (pointer -1) are routed; drivers may also call the pointer functions directly.
class EventSystem {
 public:
  static inline int pixelDragThreshold = 10;

  static void PointerDown(int pointerId, glm::vec2 position);
  static void PointerMove(int pointerId, glm::vec2 position);
  static void PointerUp(int pointerId, glm::vec2 position, bool cancelled = false);

  // Whether the pointer's last position is over a UI raycast target.
  static bool IsPointerOverGameObject(int pointerId = -1);
  static GameObject* currentSelectedGameObject();
  static void SetSelectedGameObject(GameObject* selected);

  // Routes this frame's touches or mouse (the input phase does it each frame).
  static void ProcessInput();
  // Registers the per-frame routing after the input apply step (once per process).
  static void EnsureRegistered();
};

}  // namespace engine
