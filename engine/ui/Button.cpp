/*
 * Counts a click before raising onClick, so listeners see the new count.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  ++clicks_;
  onClick.Invoke();
}

}  // namespace engine
