#pragma once

#include "engine/core/Component.h"

namespace Ostrel {

// The kit grenade key; kept so scenes holding it load.
class UseGrenade : public engine::Component {};

}  // namespace Ostrel
