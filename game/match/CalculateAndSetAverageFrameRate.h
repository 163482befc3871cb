#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

// Measures the match's frame rate: picks a quality level and a frame-rate cap in the first match
// on a device, probes again when the last average was low, and stores and reports each match's
// average when it ends.
class CalculateAndSetAverageFrameRate : public engine::Component {
 public:
  static engine::Ref<CalculateAndSetAverageFrameRate> Instance;
  static CalculateAndSetAverageFrameRate* GetInstance();

  static constexpr std::string_view AverageFramePrefs = "averageFrameRatePrefs";
  static constexpr std::string_view GraphicsLevelPrefs = "defaultGraphicsLevelPrefs";
  static constexpr int kDefaultAverage = 90;
  static constexpr int kNeverMeasured = 100;
  static constexpr int kRestingCap = 45;

  bool _startCalculatingFrameRate = false;
  int _frameCount = 0;
  int AverageFrameRate = 0;
  int _previousAverageFrameRate = 0;
  double _gameStartTime = 0.0;
  double _gameEndTime = 0.0;
  float _gamePlayFrameRate = 0.f;
  float _currentFrameRate = 0.f;
  float _timer = 0.f;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void StartCalculatingFrameRateGamePlayStarted();
  void CalculateFrameRateGamePlayFinished();

 private:
  engine::Coroutine FirstMeasurement();
  engine::Coroutine Probe();
};
