#pragma once

#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

// The map panels' picture animation: the animators are switched on one at a time, in the order
// of positions 0, 3, 1, 2 (any further step takes 2), a random 1.1 to 2.9 seconds apart.
struct MapPictureAnimation {
  static int PositionOfStep(int step);
  static engine::Coroutine Run(std::vector<engine::Ref<engine::Animator>> animators);
};
