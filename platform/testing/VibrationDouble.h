#pragma once

#include <vector>

#include "platform/IVibration.h"

namespace platform {

// A vibrator for tests: records every request and counts buzzes; can throw or lack a vibrator.
class VibrationDouble final : public IVibration {
 public:
  bool throwOnVibrate = false;
  bool hasVibrator = true;

  void Vibrate() override;
  void Vibrate(std::int64_t milliseconds) override;
  void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override;
  void Cancel() override;
  bool HasVibrator() const override { return hasVibrator; }

  const std::vector<VibrationEvent>& events() const { return events_; }
  // Vibrate calls of any form.
  int vibrations() const { return vibrations_; }

 private:
  void Record(VibrationEvent event);

  std::vector<VibrationEvent> events_;
  int vibrations_ = 0;
};

}  // namespace platform
