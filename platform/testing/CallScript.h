#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The script and the call log shared by the service doubles: every call is recorded (method
// name, then its arguments), and a test may make a method fail or throw, always or for its
// next few calls.
class CallScript {
 public:
  struct Call {
    std::string method;
    std::string args;
  };

  // `times` < 0: every call from now on.
  void FailOn(std::string method, int times = -1) { fail_[std::move(method)] = times; }
  void ThrowOn(std::string method, int times = -1) { throw_[std::move(method)] = times; }
  void ClearScript() {
    fail_.clear();
    throw_.clear();
  }

  // Records the call; throws std::runtime_error when scripted to; false when scripted to fail.
  bool Enter(std::string_view method, std::string args = {});

  const std::vector<Call>& calls() const { return calls_; }
  int CountOf(std::string_view method) const;
  void ClearCalls() { calls_.clear(); }

 private:
  static bool Take(std::map<std::string, int, std::less<>>& script, std::string_view method);
  std::vector<Call> calls_;
  std::map<std::string, int, std::less<>> fail_;
  std::map<std::string, int, std::less<>> throw_;
};

}  // namespace platform
