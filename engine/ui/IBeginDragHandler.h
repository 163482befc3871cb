#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by a component that wants OnBeginDrag from the UI's pointer routing (see
// EventSystem).
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
