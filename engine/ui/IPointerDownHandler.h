#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by a component that wants OnPointerDown from the UI's pointer routing (see
// EventSystem).
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine
