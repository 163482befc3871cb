#pragma once

#include <cstdint>
#include <vector>

// The phone's vibrator, through the platform's vibration service.
class VibrationManager {
 public:
  static void Vibrate();
  static void Vibrate(std::int64_t milliseconds);
  static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
  static bool HasVibrator() { return true; }
  static bool isAndroid() { return true; }
  static void Cancel();
};
