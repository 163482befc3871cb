#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A push button: a click on it, while it is active, enabled and interactable, raises onClick.
class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  // How many clicks have raised onClick (what a driver checks to know its press landed).
  int clickCount() const { return clicks_; }

 private:
  int clicks_ = 0;
};

}  // namespace engine
