/*
 * Returns the preset reachability, counting each query before a possible throw so failed ones
 * count too.
 */
#include "platform/testing/ReachabilityDouble.h"

#include <stdexcept>

namespace platform {

engine::NetworkReachability ReachabilityDouble::internetReachability() const {
  ++queries_;
  if (throwOnQuery) throw std::runtime_error("reachability double: query throws");
  return value;
}

}  // namespace platform
