#pragma once

#include <vector>

#include "platform/IVibration.h"

namespace platform {

// A vibrator as state: every request is recorded, and `isVibrating` holds while the last buzz
// lasts on the engine's real-time clock (a motor does not follow the game's time scale).
class LocalVibration final : public IVibration {
 public:
  // The platform's default buzz.
  static constexpr std::int64_t kDefaultMilliseconds = 400;
  // The longest single buzz or pattern that is honoured.
  static constexpr std::int64_t kMaxMilliseconds = 10'000;

  void Vibrate() override;
  void Vibrate(std::int64_t milliseconds) override;
  void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override;
  void Cancel() override;
  bool HasVibrator() const override { return true; }

  const std::vector<VibrationEvent>& events() const { return events_; }
  // Buzzes started (cancels not counted).
  int vibrations() const { return vibrations_; }
  bool isVibrating() const;

 private:
  void BuzzFor(std::int64_t milliseconds, bool forever);

  std::vector<VibrationEvent> events_;
  int vibrations_ = 0;
  double until_ = 0.0;
  bool forever_ = false;
};

}  // namespace platform
