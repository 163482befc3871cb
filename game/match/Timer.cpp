/*
 * Counts the match time down and ends the match when it is used up. StartClock only loads the
 * time; RunCounter sets it going, and Update then advances one of two counters, the extra minute
 * before the main time. Both gather frame time in CurrentTime and act once it reaches a second.
 * The main counter ends by handing over to the extra minute if that is enabled, else by telling
 * GameFinishedManager.
 */
#include "match/Timer.h"

#include <string>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/core/Runtime.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AudioSource.h"
#include "engine/ui/Text.h"
#include "match/GameFinishedManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/VoiceOverManager.h"
#include "missions/RescueHostessLevel.h"

engine::Ref<Timer> Timer::Instance;

namespace {
const bool registered = engine::ProcessStatics::Register([] { Timer::Instance = nullptr; });

constexpr int kTeamMatchMinutes = 2;
constexpr int kTeamMatchSeconds = 30;
// Rescue levels past this number have no one-minute call.
constexpr int kLastRescueLevelWithCall = 24;

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (text) text->text = std::move(value);
}
}  // namespace

Timer* Timer::GetInstance() {
  return engine::CachedInstance(Instance);
}

void Timer::Start() {
  AdViewed = false;
  ExtraTimeEnabled = false;
  // The mode and the level record are read at the end of the frame, so what other objects set in
  // their own Start that frame still counts.
  StartCoroutine(StartClockAtEndOfFrame());
}

engine::Coroutine Timer::StartClockAtEndOfFrame() {
  co_await engine::WaitForEndOfFrame{};
  StartClock();
}

void Timer::StartClock() {
  _totalSecondsTaken = 0;
  if (GameModeManager::GameMode == Constants::GameMode4vs4) {
    _second = kTeamMatchSeconds;
    _minute = kTeamMatchMinutes;
    SetText(TimerText, "02:30");
  } else {
    const auto& record = LevelDesigner::CurrentLevelDetails;
    // A missing record or a negative time counts as 0. An allotted 95 seconds becomes 1 minute and
    // 35 seconds.
    int allotted = record ? record->TimeAlocated : 0;
    if (allotted < 0) allotted = 0;
    _second = allotted % 60;
    _minute = allotted / 60;
    SetText(TimerText, std::to_string(_minute) + ":" + std::to_string(_second));
    ThisLevelTotalTimeSeconds = _second;
  }
  CurrentTime = 0.f;
  ExtraTime = 60;
  ThisLevelTotalMinuteTime = _minute;
}

void Timer::RunCounter(bool torun) {
  // Minute -1 with second 0 is the state CountMainSecond leaves when the main time is over, so no
  // separate flag is needed to tell that the extra minute is the one to run.
  if (AdViewed && _minute == -1 && _second == 0)
    _extraaTimeRunning = torun;
  else
    _mainTimeRunning = torun;
}

void Timer::Update() {
  if (_extraaTimeRunning) {
    CountExtraSecond();
  } else if (_mainTimeRunning) {
    CountMainSecond();
  }
}

// Counts at most one second per call, however long the frame was. From 1:00 the second wraps to 59
// and the minute drops to 0. From 0:00 the minute drops to -1 and the second is put back to 0, so
// the end comes one tick after 0:00 is reached.
void Timer::CountMainSecond() {
  CurrentTime += engine::Time::deltaTime;
  if (CurrentTime < 1.f) return;
  CurrentTime = 0.f;
  const bool secondWasZero = _second == 0;
  --_second;
  ++_totalSecondsTaken;
  if (secondWasZero) {
    _second = 59;
    const bool minuteWasZero = _minute == 0;
    --_minute;
    if (minuteWasZero) {
      _mainTimeRunning = false;
      _second = 0;
      // The extra minute is filled afresh here, and from the next Update its flag takes
      // precedence.
      if (ExtraTimeEnabled) {
        ExtraTime = 60;
        _extraaTimeRunning = true;
        if (ExtraTimeText) ExtraTimeText->gameObject()->SetActive(true);
      } else if (auto* end = GameFinishedManager::GetInstance()) {
        end->TimeFinished();
      }
    }
  }
  Announce();
  ShowMainTime();
}

void Timer::Announce() {
  if (_minute == 1 && _second == 30 && GameModeManager::GameMode == Constants::GameModeCampaign &&
      LevelDesigner::CurrentLevelType == "rescuehostessmode" &&
      LevelDesigner::CurrentLevelNumberValue <= kLastRescueLevelWithCall) {
    if (auto* rescue = RescueHostessLevel::GetInstance()) rescue->OneMinuteRemaining();
  }
  // With extra time enabled the main time ends without warnings. The minute test also keeps out
  // the -1 of a finished clock, whose second of 0 would otherwise tick.
  if (ExtraTimeEnabled || _minute != 0) return;
  if (_second == 30) {
    // The announcer owns the sequence, so it lives as long as the announcer does.
    if (auto* voice = VoiceOverManager::GetInstance()) voice->PlayYouMayRunOutOfTime();
  } else if (_second <= 10) {
    TickLastSecond();
  }
}

void Timer::TickLastSecond() {
  if (TimerAudio && ClockTick) TimerAudio->PlayOneShot(ClockTick);
  if (LastRemainingTime) LastRemainingTime->SetActive(true);
  // Starting at time 0 makes the figure scale afresh on each tick.
  if (LastRemainingTimeAnimator) LastRemainingTimeAnimator->Play(kLastRemainingScaling, -1, 0.f);
}

void Timer::ShowMainTime() {
  std::string text;
  if (_second >= 10)
    text = "0" + std::to_string(_minute) + ":" + std::to_string(_second);
  else if (_minute > 0)
    text = "0" + std::to_string(_minute) + ":0" + std::to_string(_second);
  else
    text = "00:" + std::to_string(_second);
  SetText(TimerText, std::move(text));
}

// The first tick shows "+0:59", and from 9 on the text gets its zero, as in "+0:09", along with
// the tick sound. At 0 the counter stops itself before it reports the end, so the end is reported
// once.
void Timer::CountExtraSecond() {
  CurrentTime += engine::Time::deltaTime;
  if (CurrentTime < 1.f) return;
  CurrentTime = 0.f;
  --ExtraTime;
  if (ExtraTime > 9) {
    SetText(ExtraTimeText, "+0:" + std::to_string(ExtraTime));
  } else {
    if (TimerAudio && ClockTick) TimerAudio->PlayOneShot(ClockTick);
    if (LastRemainingTime) LastRemainingTime->SetActive(true);
    SetText(ExtraTimeText, "+0:0" + std::to_string(ExtraTime));
    if (LastRemainingTimeAnimator) LastRemainingTimeAnimator->Play(kLastRemainingScaling, -1, 0.f);
  }
  if (ExtraTime <= 0) {
    _extraaTimeRunning = false;
    if (auto* end = GameFinishedManager::GetInstance()) end->GameFinished();
  }
}

void Timer::TotalTimeTaken(int& minutes, int& seconds) const {
  minutes = _totalSecondsTaken / 60;
  seconds = _totalSecondsTaken % 60;
}

// Multiplying the time left avoids fractions. With 3 minutes allotted, 91 seconds left give 182
// against 180 and three stars, 90 give two, and 45 give one, since 45 times 4 only equals 180. A
// finished clock reads -60 and also gives one, unless the level is marked failed.
int Timer::RatingForLevelCalculator() const {
  if (IsLevelFailed) return 0;
  const int allotted = ThisLevelTotalMinuteTime * 60;
  const int left = GetRemainingTimeInSeconds();
  // Whole minutes only, so the half and the quarter are whole seconds.
  if (left * 2 > allotted) return 3;
  if (left * 4 > allotted) return 2;
  return 1;
}
