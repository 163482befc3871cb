#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class GameObject;
class Text;
}  // namespace engine

// The match clock: the main time counted down in whole seconds of play, the 30-second warning,
// the ticking last ten seconds, the extra minute a rewarded video buys, and the campaign's
// star rating by the time left.
class Timer : public engine::Component {
 public:
  static engine::Ref<Timer> Instance;
  static Timer* GetInstance();

  // Seconds accumulated towards the next whole second.
  float CurrentTime = 0.f;
  // Remaining time; after the main time has run out they read 0 and -1.
  int _second = 0;
  int _minute = 0;
  bool _mainTimeRunning = false;
  bool _extraaTimeRunning = false;
  engine::Ref<engine::Text> TimerText;
  // The large last-seconds figure; carries LastRemainingTimeManager.
  engine::Ref<engine::GameObject> LastRemainingTime;
  engine::Ref<engine::Text> ExtraTimeText;
  int ThisLevelTotalMinuteTime = 0;
  int ThisLevelTotalTimeSeconds = 0;
  int level = 0;
  int ExtraTime = 60;
  engine::Ref<engine::AudioSource> TimerAudio;
  std::shared_ptr<engine::AudioClip> ClockTick;
  bool IsLevelFailed = false;
  bool AdViewed = false;
  bool ExtraTimeEnabled = false;
  engine::Ref<engine::Animator> LastRemainingTimeAnimator;
  int _totalSecondsTaken = 0;

  static constexpr const char* kLastRemainingScaling = "LastRemainingScaling";

  void Start() override;
  void Update() override;

  // false pauses the clock, true resumes it: the extra minute once the video bought it and the
  // main time has run out, the main time otherwise.
  void RunCounter(bool torun);
  int GetRemainingTimeInSeconds() const { return _second + 60 * _minute; }
  int GetCurrentSecond() const { return _extraaTimeRunning ? ExtraTime : _second; }
  void TotalTimeTaken(int& minutes, int& seconds) const;
  // 0 to 3 stars of a campaign level by the time left.
  int RatingForLevelCalculator() const;

 private:
  engine::Coroutine StartClockAtEndOfFrame();
  void StartClock();
  void CountMainSecond();
  void CountExtraSecond();
  void Announce();
  void ShowMainTime();
  void TickLastSecond();
};
