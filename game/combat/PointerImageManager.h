#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

// The aim pointer: one image for the whole match, shown and hidden from anywhere.
class PointerImageManager : public engine::Component {
 public:
  static engine::Ref<engine::Image> PointerImage;

  static void SetPointerImage(bool toShow);
  // Whether the pointer's object is switched on (false when there is none).
  static bool IsPointerShown();

  void Awake() override;
};
