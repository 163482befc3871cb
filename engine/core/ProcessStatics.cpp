/*
 * Collects reset callbacks and runs them in registration order.
 */
#include "engine/core/ProcessStatics.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::function<void()>>& resets() {
  // Built on first use, so static initialisers in other source files can register in any order.
  static std::vector<std::function<void()>> r;
  return r;
}
}  // namespace

bool ProcessStatics::Register(std::function<void()> reset) {
  resets().push_back(std::move(reset));
  return true;
}

void ProcessStatics::ResetAll() {
  for (auto& r : resets()) r();
}

}  // namespace engine
