/*
 * Passes the engine's current network state straight through on each call, keeping no copy of its
 * own.
 */
#include "platform/LocalReachability.h"

namespace platform {

template <>
std::shared_ptr<IReachability> MakeLocalService<IReachability>() {
  return std::make_shared<LocalReachability>();
}

engine::NetworkReachability LocalReachability::internetReachability() const {
  return engine::Application::internetReachability();
}

}  // namespace platform
