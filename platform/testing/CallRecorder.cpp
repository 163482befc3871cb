/*
 * Logs calls in order and throws for names marked as failing. The two are separate steps: a double
 * records first, so that a failing call still shows in the log.
 */
#include "platform/testing/CallRecorder.h"

#include <algorithm>
#include <stdexcept>

namespace platform::fakes {

void CallRecorder::Record(std::string name, std::vector<std::string> args) {
  calls_.push_back({std::move(name), std::move(args)});
}

int CallRecorder::Count(const std::string& name) const {
  return static_cast<int>(
      std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.name == name; }));
}

// The pointer refers into the log, so a later Record or Clear may leave it dangling.
const CallRecorder::Call* CallRecorder::Last(const std::string& name) const {
  for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
    if (it->name == name) return &*it;
  return nullptr;
}

void CallRecorder::ThrowIfFailing(const std::string& name) const {
  if (failing_.count(name)) throw std::runtime_error("service double: " + name + " failed");
}

}  // namespace platform::fakes
