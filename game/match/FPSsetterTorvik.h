#pragma once

#include "engine/core/Component.h"

// Scene data only: three tuning values that no code reads.
class FPSsetterTorvik : public engine::Component {
 public:
  float LowFrameRate = 0.f;
  float MediumFrameRate = 0.f;
  float HighFrameRate = 0.f;
};
