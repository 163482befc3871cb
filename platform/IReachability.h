#pragma once

#include <memory>

#include "engine/storage/Application.h"
#include "platform/Services.h"

namespace platform {

// The device's network reachability: whether any network (carrier data or local area) is up.
class IReachability {
 public:
  virtual ~IReachability() = default;

  virtual engine::NetworkReachability internetReachability() const = 0;
  bool IsReachable() const {
    return internetReachability() != engine::NetworkReachability::NotReachable;
  }
};

template <>
std::shared_ptr<IReachability> MakeLocalService<IReachability>();

}  // namespace platform
