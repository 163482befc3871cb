/*
 * Gives the time from a replaceable function when one is set and from the system clock otherwise.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/ProcessStatics.h"

namespace engine {

namespace {
std::function<double()>& source() {
  static std::function<double()> f;
  return f;
}
}  // namespace

double Clock::Now() {
  if (source()) return source()();
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::LocalOffsetSeconds(double utc) {
  std::time_t t = static_cast<std::time_t>(utc);
  std::tm local{};
  std::tm gm{};
  localtime_r(&t, &local);
  gmtime_r(&t, &gm);
  // Seconds east of UTC, with any daylight saving in force at `utc` included: two hours ahead
  // gives 7200.
  return static_cast<std::int64_t>(local.tm_gmtoff);
}

void Clock::Set(std::function<double()> now) {
  source() = std::move(now);
}

}  // namespace engine
