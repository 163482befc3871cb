#include "platform/LocalNativeBridge.h"

#include <memory>

#include "engine/core/Log.h"

namespace platform {

template <>
std::shared_ptr<INativeBridge> MakeLocalService<INativeBridge>() {
  return std::make_shared<LocalNativeBridge>();
}

bool LocalNativeBridge::CallStatic(const std::string& className, const std::string& method) {
  calls_.push_back(NativeCall{className, method});
  if (className == "ANRSupervisor") {
    if (method == "create") {
      created_ = true;
      return true;
    }
    if (method == "start") {
      // A watchdog that was never created has nothing to run.
      running_ = created_;
      return true;
    }
    if (method == "stop") {
      running_ = false;
      return true;
    }
    if (method == "generateANROnMainThreadTEST") {
      // The real one freezes the main thread to test the report; here it is only counted.
      ++testHangs_;
      return true;
    }
  }
  engine::Log::Warning("native call refused: " + className + "." + method);
  return false;
}

}  // namespace platform
