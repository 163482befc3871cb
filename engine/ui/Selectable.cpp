/*
 * Tracks whether a pointer holds the widget down: a press counts only while interaction is
 * allowed, but release and disabling clear it unconditionally.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && CanvasGroup::AllowsInteraction(this);
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
  if (IsInteractable()) pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& /*eventData*/) {
  pointerDown_ = false;
}

void Selectable::OnDisable() {
  pointerDown_ = false;
}

}  // namespace engine
