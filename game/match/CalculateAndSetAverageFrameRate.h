#pragma once

// The match's frame-rate measurement: it starts when the soldiers have been spawned.
class CalculateAndSetAverageFrameRate {
 public:
  static void StartCalculatingFrameRateGamePlayStarted() {}
};
