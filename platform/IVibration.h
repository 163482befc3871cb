#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Services.h"

namespace platform {

// One request made of the vibrator.
struct VibrationEvent {
  enum class Kind { Default, Duration, Pattern, Cancel };
  Kind kind = Kind::Default;
  std::int64_t milliseconds = 0;
  std::vector<std::int64_t> pattern;
  int repeat = -1;
};

// The device's vibrator.
class IVibration {
 public:
  virtual ~IVibration() = default;

  // The platform's default buzz.
  virtual void Vibrate() = 0;
  virtual void Vibrate(std::int64_t milliseconds) = 0;
  // Alternating off and on durations in milliseconds; `repeat` is the index to loop from, -1 for
  // once.
  virtual void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) = 0;
  virtual void Cancel() = 0;
  virtual bool HasVibrator() const = 0;
};

template <>
std::shared_ptr<IVibration> MakeLocalService<IVibration>();

}  // namespace platform
