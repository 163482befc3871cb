#pragma once

#include <cstdint>

namespace Zelkora::AdManager {

// How a rewarded video ended for the feature that asked for it.
enum class RewardCallbackData : std::int32_t { Earned = 0, NotEarned = 1 };

}  // namespace Zelkora::AdManager
