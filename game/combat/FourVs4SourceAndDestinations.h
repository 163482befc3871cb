#pragma once

#include "engine/core/Component.h"

// Marks the team match's route-point set in a map scene; it has no behaviour of its own.
class FourVs4SourceAndDestinations : public engine::Component {};
