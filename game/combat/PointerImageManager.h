#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The aim pointer.
class PointerImageManager : public engine::Component {
 public:
  bool PointerImage = false;

  void SetPointerImage(bool show) { PointerImage = show; }
};
