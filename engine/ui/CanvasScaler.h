#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// How a screen-space canvas scales with the screen: a constant factor, or matched to a
// reference resolution by width, height or in between (the logarithmic blend a mainstream UI
// toolkit uses: matchWidthOrHeight 0 follows the width, 1 the height).
class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.f;
  glm::vec2 referenceResolution{800.f, 600.f};
  float matchWidthOrHeight = 0.f;

  // The factor for a screen of this size; 1 for a degenerate setting.
  float ComputeScaleFactor(int screenWidth, int screenHeight) const;
};

}  // namespace engine
