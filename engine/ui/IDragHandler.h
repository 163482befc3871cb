#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by a component that wants OnDrag from the UI's pointer routing (see EventSystem).
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
