/*
 * Updates the fill fraction, testing for NaN before clamping so the old value survives.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

void Image::SetFillAmount(float value) {
  if (std::isnan(value)) return;
  fillAmount_ = Mathf::Clamp01(value);
}

}  // namespace engine
