#pragma once

#include "engine/core/Component.h"

// Sits on the campaign result panel's animation; the animation drives everything itself.
class LevelCompletedAnimationController : public engine::Component {};
