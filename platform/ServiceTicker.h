#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

// Drives the local services from the engine's frame: each registered tick runs once a frame on
// the main thread (in the advance phase, after Update and the coroutines) with the frame's
// real-clock length. The services count their delays on the real clock because a video or a
// download goes on while the game is paused or slowed (time scale 0 in the pause menu).
class ServiceTicker {
 public:
  class Registration {
   public:
    explicit Registration(std::uint64_t id) : id_(id) {}
    ~Registration();
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

   private:
    std::uint64_t id_;
  };

  // The tick stops when the registration is destroyed; keep it as a member of the service.
  // Whatever a tick throws is logged and the other ticks of the frame still run.
  static std::unique_ptr<Registration> Add(std::function<void(float realDelta)> tick);
};

}  // namespace platform
