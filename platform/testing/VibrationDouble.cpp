/*
 * Turns the three Vibrate forms into events that pass through Record, which applies the scripted
 * throw before anything is counted or stored. Neither path consults hasVibrator.
 */
#include "platform/testing/VibrationDouble.h"

#include <stdexcept>
#include <utility>

namespace platform {

void VibrationDouble::Record(VibrationEvent event) {
  if (throwOnVibrate) throw std::runtime_error("vibration double: vibrate throws");
  if (event.kind != VibrationEvent::Kind::Cancel) ++vibrations_;
  events_.push_back(std::move(event));
}

void VibrationDouble::Vibrate() {
  Record({VibrationEvent::Kind::Default, 0, {}, -1});
}

void VibrationDouble::Vibrate(std::int64_t milliseconds) {
  Record({VibrationEvent::Kind::Duration, milliseconds, {}, -1});
}

void VibrationDouble::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
  Record({VibrationEvent::Kind::Pattern, 0, pattern, repeat});
}

void VibrationDouble::Cancel() {
  // Appended directly rather than through Record, so cancelling works even while throwOnVibrate is
  // set and leaves the count alone.
  events_.push_back({VibrationEvent::Kind::Cancel, 0, {}, -1});
}

}  // namespace platform
