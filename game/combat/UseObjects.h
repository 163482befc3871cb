#pragma once

#include "engine/core/Component.h"

namespace Ostrel {

// The kit's use key; kept with its reach so scenes holding it load.
class UseObjects : public engine::Component {
 public:
  float distance = 1.5f;
};

}  // namespace Ostrel
