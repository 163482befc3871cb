/*
 * Models a vibrator as an end time and an endless flag. Each call is added to the event list as it
 * was asked for, then BuzzFor replaces whatever buzz was running; nothing has to tick, since the
 * state is worked out from the clock when queried.
 */
#include "platform/LocalVibration.h"

#include <algorithm>
#include <memory>

#include "engine/core/Time.h"

namespace platform {

template <>
std::shared_ptr<IVibration> MakeLocalService<IVibration>() {
  return std::make_shared<LocalVibration>();
}

void LocalVibration::BuzzFor(std::int64_t milliseconds, bool forever) {
  ++vibrations_;
  forever_ = forever;
  const std::int64_t ms = std::clamp<std::int64_t>(milliseconds, 0, kMaxMilliseconds);
  // 1500 ms ends 1.5 seconds from now; a negative length counts as 0 and ends at once.
  until_ = engine::Time::unscaledTimeExact + static_cast<double>(ms) / 1000.0;
}

void LocalVibration::Vibrate() {
  events_.push_back({VibrationEvent::Kind::Default, kDefaultMilliseconds, {}, -1});
  BuzzFor(kDefaultMilliseconds, false);
}

void LocalVibration::Vibrate(std::int64_t milliseconds) {
  events_.push_back({VibrationEvent::Kind::Duration, milliseconds, {}, -1});
  BuzzFor(milliseconds, false);
}

void LocalVibration::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
  events_.push_back({VibrationEvent::Kind::Pattern, 0, pattern, repeat});
  // A repeat index outside the pattern is refused by the platform; it buzzes nothing.
  if (pattern.empty() || repeat < -1 || repeat >= static_cast<int>(pattern.size())) return;
  std::int64_t total = 0;
  // All steps count towards the length: {0, 200, 100, 300} lasts 600 ms.
  for (std::int64_t step : pattern) total += std::clamp<std::int64_t>(step, 0, kMaxMilliseconds);
  // A repeat of -1 plays once; an index from 0 up buzzes until Cancel or a later buzz.
  BuzzFor(total, repeat >= 0);
}

void LocalVibration::Cancel() {
  events_.push_back({VibrationEvent::Kind::Cancel, 0, {}, -1});
  until_ = 0.0;
  forever_ = false;
}

bool LocalVibration::isVibrating() const {
  return forever_ || engine::Time::unscaledTimeExact < until_;
}

}  // namespace platform
