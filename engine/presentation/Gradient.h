#pragma once

#include <vector>

#include "engine/presentation/Color.h"

namespace engine {

// A colour ramp over [0, 1]: colour keys and alpha keys, each blended linearly between its
// neighbours and held past the first and last key. No keys read as opaque white.
class Gradient {
 public:
  struct ColorKey {
    Color color;
    float time;
  };
  struct AlphaKey {
    float alpha;
    float time;
  };

  std::vector<ColorKey> colorKeys;
  std::vector<AlphaKey> alphaKeys;

  // Keys are sorted by time.
  void SetKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);
  Color Evaluate(float time) const;
};

}  // namespace engine
