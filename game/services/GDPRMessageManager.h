#pragma once

#include "engine/core/Component.h"

// The privacy message's screen component; the screen itself is scene data.
class GDPRMessageManager : public engine::Component {};
