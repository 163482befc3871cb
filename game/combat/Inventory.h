#pragma once

#include "engine/core/Component.h"

namespace Ostrel {

// The kit inventory; kept so scenes holding it load.
class Inventory : public engine::Component {};

}  // namespace Ostrel
