/*
 * Measures how fast the device runs the game and sets the frame cap and quality level from it.
 * Update counts frames while a match runs, and the coroutines read that count after a fixed time.
 * The first match on a device goes through FirstMeasurement, later ones reuse the stored level and
 * probe again unless the stored average was high. CalculateFrameRateGamePlayFinished ends the
 * count, stores the match average and restores the resting cap.
 */
#include "match/CalculateAndSetAverageFrameRate.h"

#include "engine/Engine.h"
#include "engine/presentation/QualitySettings.h"
#include "services/FireBaseEventsManagerTorvik.h"

engine::Ref<CalculateAndSetAverageFrameRate> CalculateAndSetAverageFrameRate::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { CalculateAndSetAverageFrameRate::Instance = nullptr; });

// The frame counts below are totals over this time, and the divisions by 5 rely on it; change them
// together.
constexpr float kMeasureSeconds = 5.f;

void SetQuality(int level) {
  engine::QualitySettings::SetQualityLevel(level, true);
}
}  // namespace

CalculateAndSetAverageFrameRate* CalculateAndSetAverageFrameRate::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<CalculateAndSetAverageFrameRate>();
  return Instance.get();
}

void CalculateAndSetAverageFrameRate::Start() {
  engine::Application::SetTargetFrameRate(kRestingCap);
}

void CalculateAndSetAverageFrameRate::OnDestroy() {
  // Clears the cache just when it points to this object, so a destroyed duplicate does not wipe a
  // live one.
  if (Instance == this) Instance = nullptr;
}

void CalculateAndSetAverageFrameRate::Update() {
  if (_startCalculatingFrameRate) ++_frameCount;
}

void CalculateAndSetAverageFrameRate::StartCalculatingFrameRateGamePlayStarted() {
  _startCalculatingFrameRate = true;
  _frameCount = 0;
  _previousAverageFrameRate = engine::Prefs::GetInt(AverageFramePrefs, kDefaultAverage);
  _gameStartTime = engine::Clock::Now();

  const int level = engine::Prefs::GetInt(GraphicsLevelPrefs, kNeverMeasured);
  if (level == kNeverMeasured) {
    StartCoroutine(FirstMeasurement());
    return;
  }
  SetQuality(level);
  // A stored average above 56 skips the probe and takes the 55 cap at once.
  if (_previousAverageFrameRate > 56)
    engine::Application::SetTargetFrameRate(55);
  else
    StartCoroutine(Probe());
}

engine::Coroutine CalculateAndSetAverageFrameRate::FirstMeasurement() {
  // The cap is raised well above the expected rate so that the device, not the cap, limits the
  // count.
  engine::Application::SetTargetFrameRate(90);
  SetQuality(2);
  co_await engine::WaitForSecondsRealtime{kMeasureSeconds};

  const int frames = _frameCount;
  engine::Prefs::SetInt(AverageFramePrefs, frames / 5);
  // 294 frames in five seconds is about 59 per second; below, 200 frames is 40 per second.
  if (frames > 294) {
    SetQuality(5);
    engine::Prefs::SetInt(GraphicsLevelPrefs, 5);
    engine::Application::SetTargetFrameRate(55);
    co_return;
  }
  SetQuality(1);
  engine::Prefs::SetInt(GraphicsLevelPrefs, 1);
  if (frames < 200)
    engine::Application::SetTargetFrameRate(30);
  else
    StartCoroutine(Probe());
}

engine::Coroutine CalculateAndSetAverageFrameRate::Probe() {
  co_await engine::NextFrame{};
  engine::Application::SetTargetFrameRate(75);
  // Restarted so the count covers just the time under the raised cap.
  _frameCount = 0;
  co_await engine::WaitForSecondsRealtime{kMeasureSeconds};

  const int frames = _frameCount;
  if (frames > 284) {
    engine::Application::SetTargetFrameRate(55);
  } else if (frames < 170) {
    engine::Application::SetTargetFrameRate(30);
    SetQuality(1);
    engine::Prefs::SetInt(GraphicsLevelPrefs, 1);
  } else {
    // Caps slightly below the measured rate to keep it steady: 250 frames is 50 per second, giving
    // a cap of 46. Within this branch the cap runs from 30 to 52.
    engine::Application::SetTargetFrameRate(frames / 5 - 4);
  }
  engine::Prefs::SetInt(AverageFramePrefs, frames / 5);
  // The match average covers only the time after the probe.
  _frameCount = 0;
  _gameStartTime = engine::Clock::Now();
}

void CalculateAndSetAverageFrameRate::CalculateFrameRateGamePlayFinished() {
  _startCalculatingFrameRate = false;
  // Stops an unfinished measurement, which would otherwise store its result and change the cap
  // after the match.
  StopAllCoroutines();
  _gameEndTime = engine::Clock::Now();
  const double elapsed = _gameEndTime - _gameStartTime;
  const int frames = _frameCount;
  _frameCount = 0;
  // No elapsed time or no frames says nothing about the device: keep what was measured before
  // rather than storing a zero (or dividing by nothing).
  if (elapsed <= 0.0 || frames <= 0) {
    AverageFrameRate = engine::Prefs::GetInt(AverageFramePrefs, kDefaultAverage);
  } else {
    // 6000 frames in 120 seconds are stored as 50, which decides whether the next match probes.
    AverageFrameRate = static_cast<int>(frames / elapsed);
    engine::Prefs::SetInt(AverageFramePrefs, AverageFrameRate);
    FireBaseEventsManagerTorvik::TrackFrameRate(AverageFrameRate);
  }
  engine::Application::SetTargetFrameRate(kRestingCap);
}
