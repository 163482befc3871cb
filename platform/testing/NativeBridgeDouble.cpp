/*
 * Logs static native calls and answers by class name alone; the method name matters only to the
 * log and to CountOf.
 */
#include "platform/testing/NativeBridgeDouble.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

bool NativeBridgeDouble::CallStatic(const std::string& className, const std::string& method) {
  // Recorded before the throw, so CountOf includes calls that threw.
  calls_.push_back(NativeCall{className, method});
  if (throwOnCall) throw std::runtime_error("native bridge double: call throws");
  return !missingClasses.contains(className);
}

int NativeBridgeDouble::CountOf(const std::string& className, const std::string& method) const {
  return static_cast<int>(std::count(calls_.begin(), calls_.end(), NativeCall{className, method}));
}

}  // namespace platform
