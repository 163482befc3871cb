#pragma once

#include <string>
#include <utility>

namespace platform {

// A handle to a native plug-in class by name, as a component keeps it between calls. Calls go
// through the active native bridge at the time of the call.
class NativeClass {
 public:
  NativeClass() = default;
  explicit NativeClass(std::string className) : name_(std::move(className)) {}

  const std::string& name() const { return name_; }
  explicit operator bool() const { return !name_.empty(); }
  // False on an empty handle or an unknown class or method.
  bool CallStatic(const std::string& method) const;

 private:
  std::string name_;
};

}  // namespace platform
