#pragma once

#include <memory>
#include <utility>

#include "engine/core/ProcessStatics.h"

namespace platform {

// The local implementation a service interface falls back to. Each service defines its own
// specialisation beside its local implementation:
//   template <> std::shared_ptr<IAnalytics> MakeLocalService<IAnalytics>() { ... }
template <class Interface>
std::shared_ptr<Interface> MakeLocalService();

// The active instance of each outside service. The game uses the local implementations by
// default; tests swap in doubles, and a reset (process statics) puts the local ones back.
class Services {
 public:
  template <class Interface>
  static Interface& Get() {
    auto& slot = Slot<Interface>();
    if (!slot) slot = MakeLocalService<Interface>();
    return *slot;
  }
  template <class Interface>
  static std::shared_ptr<Interface> Shared() {
    Get<Interface>();
    return Slot<Interface>();
  }
  template <class Interface>
  static void Set(std::shared_ptr<Interface> instance) {
    Slot<Interface>() = std::move(instance);
  }
  template <class Interface>
  static void Reset() {
    Slot<Interface>().reset();
  }

 private:
  template <class Interface>
  static std::shared_ptr<Interface>& Slot() {
    static std::shared_ptr<Interface> slot;
    static const bool registered = engine::ProcessStatics::Register([] { slot.reset(); });
    (void)registered;
    return slot;
  }
};

}  // namespace platform
