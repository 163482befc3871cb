#pragma once

#include "engine/core/Component.h"

// The map panel's unlock component: nothing to do on enable or each frame.
class CampaignModeUnlockMaps : public engine::Component {};
