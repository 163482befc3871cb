#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The revive glow.
class ReviveShaderManager : public engine::Component {
 public:
  void ShowGlowBorder() {}
};
