#pragma once

#include "engine/core/Component.h"

namespace Ostrel {

// A kit item-use hook; kept so scenes holding it load.
class ConsumeEvents : public engine::Component {};

}  // namespace Ostrel
