#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// The wall clock, for the few behaviours that ask for it (calendar days, notification times,
// the frame-rate average). Tests replace it; nothing else in the engine reads real time.
class Clock {
 public:
  // Seconds since the Unix epoch, UTC.
  static double Now();
  // Offset of local time from UTC, in seconds, at `utc`.
  static std::int64_t LocalOffsetSeconds(double utc);
  // Replaces the clock (null restores the real one).
  static void Set(std::function<double()> now);
};

}  // namespace engine
