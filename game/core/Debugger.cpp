/*
 * Passes messages to a replaceable sink, created empty on first use; while it is empty, messages
 * are dropped.
 */
#include "core/Debugger.h"

namespace {
std::function<void(const std::string&)>& sink() {
  static std::function<void(const std::string&)> s;
  return s;
}
}  // namespace

void Debugger::Log(std::string_view message) {
  if (sink()) sink()(std::string(message));
}

void Debugger::SetSink(std::function<void(const std::string&)> s) {
  sink() = std::move(s);
}
