#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Services.h"

namespace platform {

// One static call made into a native plug-in class.
struct NativeCall {
  std::string className;
  std::string method;
  friend bool operator==(const NativeCall&, const NativeCall&) = default;
};

// Static calls without arguments into the platform's native plug-in classes (the watchdog
// "ANRSupervisor" and its "create", "start", "stop", "generateANROnMainThreadTEST"). Calls are
// recorded in order.
class INativeBridge {
 public:
  virtual ~INativeBridge() = default;

  // False when the class or its method does not exist; nothing is thrown at the caller.
  virtual bool CallStatic(const std::string& className, const std::string& method) = 0;
  virtual const std::vector<NativeCall>& calls() const = 0;
};

template <>
std::shared_ptr<INativeBridge> MakeLocalService<INativeBridge>();

}  // namespace platform
