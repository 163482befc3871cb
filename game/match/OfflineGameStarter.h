#pragma once

#include "engine/core/Component.h"

// An empty start-up component of the offline mode.
class OfflineGameStarter : public engine::Component {};
