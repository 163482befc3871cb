#pragma once

#include <functional>

namespace engine {

// Every class with process-wide statics registers how to reset them, so that a test or a
// simulated restart of the game starts from a clean process.
//   static const bool registered = engine::ProcessStatics::Register([] { Count = 0; });
class ProcessStatics {
 public:
  static bool Register(std::function<void()> reset);
  static void ResetAll();
};

}  // namespace engine

// Define such statics in the class's own source file, beside its registration (not `inline` in
// the header): a use of the static then links that file, and with it the reset.
