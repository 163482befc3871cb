#pragma once

#include <functional>
#include <string>
#include <string_view>

// The game's one logging call. It writes nothing; a test may attach a sink to read what the
// game would have logged.
class Debugger {
 public:
  static void Log(std::string_view message);
  static void SetSink(std::function<void(const std::string&)> sink);
};
