#pragma once

#include <atomic>

#include "engine/core/Component.h"

// Starts the analytics client's dependency check once; the check's worker thread raises
// IsInitialized when the client's default application is there.
class FireBaseInitializer : public engine::Component {
 public:
  static std::atomic<bool> IsInitialized;

  void Start() override;
};
