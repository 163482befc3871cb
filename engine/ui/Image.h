#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A picture on a canvas, its sprite named. A filled image shows `fillAmount` of itself (radial
// timers, bars).
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  std::string sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  // How densely a sliced sprite's borders are drawn (state only).
  float pixelsPerUnitMultiplier = 1.f;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1; a value that is not a number leaves it as it was.
  void SetFillAmount(float value);

 private:
  float fillAmount_ = 1.f;
};

}  // namespace engine
