#pragma once

#include <functional>

namespace platform {

// Delayed answers of the local services. The work waits on the engine's real-time clock (so a
// paused game, time scale 0, still hears from the outside world) and then runs from the
// main-thread queue, like every answer that comes from outside the game.
class MainThreadTimer {
 public:
  // Runs `work` on the main thread in the first frame whose real-time clock has passed `seconds`
  // from now; 0 or less means the next frame. A process reset drops what is still waiting.
  static void After(double seconds, std::function<void()> work);
};

}  // namespace platform
