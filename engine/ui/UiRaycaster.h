#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/presentation/Camera.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  Ref<Camera> eventCamera;  // null for an overlay canvas
  glm::vec2 screenPosition{0.f};
};

// Finds the UI graphics under a screen point, topmost first.
//
// Candidates are raycast targets that are active and enabled, on a shown canvas, with no
// CanvasGroup above them that stops raycasts, and that contain the point (see Graphic::Raycast).
// Topmost: overlay canvases above camera and world canvases; among the latter the higher camera
// depth; then the higher sorting order; then the later in hierarchy order (depth first, scenes
// in search order), which is the later drawn.
class UiRaycaster {
 public:
  static std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint);
  // The topmost hit, or an empty result.
  static RaycastResult Raycast(glm::vec2 screenPoint);
};

}  // namespace engine
