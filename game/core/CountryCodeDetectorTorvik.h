#pragma once

#include "engine/core/Component.h"

// Placed in the first scene for a country look-up the game does not make.
class CountryCodeDetectorTorvik : public engine::Component {};
