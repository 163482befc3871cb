#pragma once

#include "platform/IReachability.h"

namespace platform {

// Reports the engine application's reachability, which the device driver (or a test) sets with
// engine::Application::SetInternetReachability.
class LocalReachability final : public IReachability {
 public:
  engine::NetworkReachability internetReachability() const override;
};

}  // namespace platform
