#pragma once

#include "engine/core/Component.h"

// Scene marker only: no behaviour.
class FollowMousePosition : public engine::Component {};
