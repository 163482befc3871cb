#pragma once

#include "engine/core/Component.h"

namespace Ostrel {

// A kit ammunition check; kept so scenes holding it load.
class AmmoCheck : public engine::Component {};

}  // namespace Ostrel
