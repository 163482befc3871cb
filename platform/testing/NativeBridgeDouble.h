#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/INativeBridge.h"

namespace platform {

// A native bridge for tests: accepts every call (or refuses the classes named), can throw, and
// records every call, refused or not.
class NativeBridgeDouble final : public INativeBridge {
 public:
  std::set<std::string> missingClasses;
  bool throwOnCall = false;

  bool CallStatic(const std::string& className, const std::string& method) override;
  const std::vector<NativeCall>& calls() const override { return calls_; }
  int CountOf(const std::string& className, const std::string& method) const;

 private:
  std::vector<NativeCall> calls_;
};

}  // namespace platform
