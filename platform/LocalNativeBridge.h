#pragma once

#include <string>
#include <vector>

#include "platform/INativeBridge.h"

namespace platform {

// The native side on a device without native plug-ins: the one class the game calls,
// "ANRSupervisor", is modelled as a watchdog that is created once and started or stopped; every
// call is recorded. An unknown class or method is refused with a warning in the platform log.
class LocalNativeBridge final : public INativeBridge {
 public:
  bool CallStatic(const std::string& className, const std::string& method) override;
  const std::vector<NativeCall>& calls() const override { return calls_; }

  bool watchdogCreated() const { return created_; }
  bool watchdogRunning() const { return running_; }
  int testHangsRequested() const { return testHangs_; }

 private:
  std::vector<NativeCall> calls_;
  bool created_ = false;
  bool running_ = false;
  int testHangs_ = 0;
};

}  // namespace platform
