#pragma once

#include <functional>

namespace engine {

// The one way for work from another thread to reach game state: posted here, run on the main
// thread once a frame (after the fixed steps, before input and Update).
class MainThread {
 public:
  static void Post(std::function<void()> work);
  static void Drain();
  static void Clear();
};

}  // namespace engine
