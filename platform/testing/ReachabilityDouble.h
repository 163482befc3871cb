#pragma once

#include "platform/IReachability.h"

namespace platform {

// Reachability set by the test; queries are counted and can throw.
class ReachabilityDouble final : public IReachability {
 public:
  engine::NetworkReachability value = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  bool throwOnQuery = false;

  engine::NetworkReachability internetReachability() const override;
  int queries() const { return queries_; }

 private:
  mutable int queries_ = 0;
};

}  // namespace platform
