#pragma once

#include "engine/presentation/Gradient.h"

// Editor data: a colour ramp baked into a strip of `size` pixels.
struct RampAsset {
  engine::Gradient gradient;
  int size = 16;
  bool up = false;
  bool overwriteExisting = true;
};
