/*
 * Drags a screen control with the pointer while the button is held. A press inside the control
 * claims the drag, later updates move it, and the release ends it. The claim flag is shared by all
 * movers, so one press moves one control.
 */
#include "frontend/RectTransformMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatics.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransformUtility.h"

bool RectTransformMover::_isCurrentMousePositionHandled = false;

namespace {
const bool registered = engine::ProcessStatics::Register(
    [] { RectTransformMover::_isCurrentMousePositionHandled = false; });
}

void RectTransformMover::Start() {
  _rectTransform = GetComponent<engine::RectTransform>();
  _parentTransform = _rectTransform ? _rectTransform->parentRectTransform() : nullptr;
}

void RectTransformMover::Update() {
  const glm::vec2 pointer(engine::Input::mousePosition());
  if (engine::Input::GetMouseButtonDown(0) &&
      engine::RectTransformUtility::RectangleContainsScreenPoint(_rectTransform.get(), pointer,
                                                                 RenderingCamera.get())) {
    // Where two controls overlap, the first to update takes the press; the second finds the flag
    // set and stays put.
    if (!_isCurrentMousePositionHandled) _isTouching = true;
    _isCurrentMousePositionHandled = true;
  } else if (engine::Input::GetMouseButton(0) && _isTouching) {
    glm::vec2 local{0.f};
    if (_rectTransform && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                              _parentTransform.get(), pointer, RenderingCamera.get(), local))
      _rectTransform->SetAnchoredPosition(local);
  } else if (engine::Input::GetMouseButtonUp(0)) {
    // Each mover clears its own state and the shared flag, ready for the next press.
    _isTouching = false;
    _isCurrentMousePositionHandled = false;
  }
}
