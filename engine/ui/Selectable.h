#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

// Base of the widgets a player operates (buttons, sliders, toggles...): whether it reacts, and
// whether a pointer holds it down.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;

  // Interactable itself and allowed by every CanvasGroup above it.
  bool IsInteractable() const;
  bool isPointerDown() const { return pointerDown_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnDisable() override;

 private:
  bool pointerDown_ = false;
};

}  // namespace engine
