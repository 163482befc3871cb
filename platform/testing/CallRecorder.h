#pragma once

#include <set>
#include <string>
#include <vector>

namespace platform::fakes {

// What a service double was asked, in order, and which of its calls are told to throw.
class CallRecorder {
 public:
  struct Call {
    std::string name;
    std::vector<std::string> args;
  };

  void Record(std::string name, std::vector<std::string> args = {});
  int Count(const std::string& name) const;
  // The latest call of that name; null when there was none.
  const Call* Last(const std::string& name) const;
  const std::vector<Call>& calls() const { return calls_; }
  void Clear() { calls_.clear(); }

  // From now on the named call throws std::runtime_error (after being recorded).
  void FailOn(const std::string& name) { failing_.insert(name); }
  void StopFailing(const std::string& name) { failing_.erase(name); }
  void ThrowIfFailing(const std::string& name) const;

 private:
  std::vector<Call> calls_;
  std::set<std::string> failing_;
};

}  // namespace platform::fakes
