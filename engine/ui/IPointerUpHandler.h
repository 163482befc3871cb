#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by a component that wants OnPointerUp from the UI's pointer routing (see
// EventSystem).
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
