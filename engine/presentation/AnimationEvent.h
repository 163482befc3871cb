#pragma once

#include <string>

#include "engine/core/MethodTable.h"

namespace engine {

// A method called by name at a time of a clip or state. For an Animator's state the time is
// normalized (0 = start, 1 = end); for a legacy Animation clip it is in seconds from the clip's
// start.
struct AnimationEvent {
  float time = 0.f;
  std::string functionName;
  MethodArg arg;
};

}  // namespace engine
