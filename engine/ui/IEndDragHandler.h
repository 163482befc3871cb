#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Implemented by a component that wants OnEndDrag from the UI's pointer routing (see EventSystem).
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
