#pragma once

#include "engine/core/Component.h"

namespace Ostrel {

// The kit inventory screen input; kept so scenes holding it load.
class InventoryInteraction : public engine::Component {};

}  // namespace Ostrel
