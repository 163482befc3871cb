/*
 * Works out the canvas scale, falling back to 1 when the result is unusable.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(int screenWidth, int screenHeight) const {
  float f = scaleFactor;
  if (uiScaleMode == ScaleMode::ScaleWithScreenSize) {
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f) return 1.f;
    float logW = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
    float logH = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
    float m = Mathf::Clamp01(matchWidthOrHeight);
    // Blending logarithms balances the ratios: 3200x600 against 800x600 gives 2 and 0, so match
    // 0.5 yields 2^1 = 2, not 2.5.
    f = std::pow(2.f, logW + (logH - logW) * m);
  }
  return (std::isfinite(f) && f > 0.f) ? f : 1.f;
}

}  // namespace engine
