#pragma once

#include "engine/core/Component.h"

namespace Ostrel {

// The kit inventory store; kept so scenes holding it load.
class InventoryManager : public engine::Component {};

}  // namespace Ostrel
