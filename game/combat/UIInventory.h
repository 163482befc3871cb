#pragma once

#include "engine/core/Component.h"

namespace Ostrel {

// The kit inventory panel; kept so scenes holding it load.
class UIInventory : public engine::Component {};

}  // namespace Ostrel
