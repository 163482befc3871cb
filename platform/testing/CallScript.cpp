/*
 * Logs each call to a double, then lets the scripts decide whether it throws, fails or succeeds.
 */
#include "platform/testing/CallScript.h"

#include <algorithm>

namespace platform {

bool CallScript::Take(std::map<std::string, int, std::less<>>& script, std::string_view method) {
  auto it = script.find(method);
  if (it == script.end()) return false;
  // A count of 2 drops to 1, then to 0 and is erased, so the third call passes; a negative count
  // never runs out.
  if (it->second > 0 && --it->second == 0) script.erase(it);
  return true;
}

bool CallScript::Enter(std::string_view method, std::string args) {
  calls_.push_back({std::string(method), std::move(args)});
  // Checked before the fail script, so a call that throws uses up none of that script's count.
  if (Take(throw_, method)) throw std::runtime_error(std::string(method) + " failed (scripted)");
  return !Take(fail_, method);
}

int CallScript::CountOf(std::string_view method) const {
  return static_cast<int>(
      std::count_if(calls_.begin(), calls_.end(), [&](auto& c) { return c.method == method; }));
}

}  // namespace platform
