#pragma once

#include <atomic>

#include "engine/core/Component.h"

// The analytics client's start-up. Only its started flag so far; the start-up itself comes
// with the analytics.
class FireBaseInitializer : public engine::Component {
 public:
  static std::atomic<bool> IsInitialized;
};
