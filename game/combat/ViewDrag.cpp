/*
 * Turns the player by the pointer's sideways travel since the last call, and clears the shooting
 * flag when the pointer has moved.
 */
#include "combat/ViewDrag.h"

#include "combat/ShootingScript.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"

void ViewDrag::DragTheView() {
  _currentMousePosition = engine::Input::mousePosition();
  glm::vec3 moved = _currentMousePosition - _initPosition;
  if (PlayersTransform) {
    glm::vec3 e = PlayersTransform->eulerAngles();
    // Dragging 50 units to the right lowers the yaw by 5 degrees.
    PlayersTransform->SetEulerAngles({e.x, e.y - moved.x / 10.f, 0.f});
  }
  _initPosition = _currentMousePosition;
  if (moved.x != 0.f || moved.y != 0.f) ShootingScript::ToShoot = false;
}
