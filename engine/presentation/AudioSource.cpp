/*
 * Keeps the playback state of a sound source by arithmetic alone, with nothing sent to a device.
 * The play calls set flags, stamp the current frame and write to AudioLog, while Advance, run over
 * the live sources in the Advance phase, moves the clip position, counts down delays and expires
 * one-shots. One-shots live in their own list beside the main clip, and both share the single
 * paused flag. Stop clears all of this, and OnDisable relies on it.
 */
#include "engine/presentation/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/presentation/AudioListener.h"
#include "engine/presentation/AudioLog.h"
#include "engine/presentation/LiveSet.h"

namespace engine {

namespace {
constexpr double kSlack = 1e-6;
}

AudioSource::AudioSource() {
  static const bool system = [] {
    Runtime::RegisterSystem(FramePhase::Advance, "presentation.audio", [] {
      LiveSet<AudioSource>::ForEach([](AudioSource& s) { s.Advance(); });
    });
    return true;
  }();
  (void)system;
  LiveSet<AudioSource>::Add(this);
  // Room for the one-shots a busy source layers at once, taken when it is made, not mid-match.
  oneShots_.reserve(kOneShotRoom);
}

AudioSource::~AudioSource() {
  LiveSet<AudioSource>::Remove(this);
}

bool AudioSource::isPlaying() const {
  // A pending delayed start does not count as playing, because PlayDelayed leaves playing_ false
  // until Advance calls Play.
  return (playing_ && !paused_) || (!paused_ && !oneShots_.empty());
}

void AudioSource::SetTime(float seconds) {
  float length = clip ? clip->length : 0.f;
  time_ = std::clamp(std::isfinite(seconds) ? seconds : 0.f, 0.f, std::max(0.f, length));
}

bool AudioSource::CanPlay(const char* call) const {
  if (isActiveAndEnabled()) return true;
  engine::Log::Warning(std::string("AudioSource.") + call + ": cannot play a disabled source (" +
                       (gameObject() ? name() : std::string("?")) + ")");
  return false;
}

void AudioSource::Log(int kind, const AudioClip& c, float vol) const {
  AudioLog::Add(static_cast<AudioLog::Kind>(kind), c.name,
                gameObject() ? std::string_view(name()) : std::string_view(), Time::time,
                Time::unscaledTime, vol, pitch, kind == 0 && loop, mute);
}

void AudioSource::Play() {
  if (!clip || !CanPlay("Play")) return;
  playing_ = true;
  paused_ = false;
  delayed_ = false;
  time_ = 0.f;
  // Advance skips the step for a clip stamped with the current frame, so time before the call is
  // not counted.
  startedFrame_ = Time::frameCount;
  Log(static_cast<int>(AudioLog::Kind::Play), *clip, std::clamp(volume, 0.f, 1.f));
}

void AudioSource::PlayDelayed(float delay) {
  if (!clip || !CanPlay("PlayDelayed")) return;
  // Written as a negation so that NaN, like zero or a negative delay, starts the clip at once.
  if (!(delay > 0.f)) {
    Play();
    return;
  }
  playing_ = false;
  paused_ = false;
  delayed_ = true;
  delay_ = delay;
  time_ = 0.f;
  startedFrame_ = Time::frameCount;
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  delayed_ = false;
  time_ = 0.f;
  oneShots_.clear();
}

void AudioSource::Pause() {
  if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() {
  paused_ = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot) {
    engine::Log::Warning("AudioSource.PlayOneShot: no clip");
    return;
  }
  if (!CanPlay("PlayOneShot")) return;
  paused_ = false;
  oneShots_.push_back({std::max(0.f, oneShot->length), Time::frameCount});
  Log(static_cast<int>(AudioLog::Kind::OneShot), *oneShot,
      std::clamp(volume, 0.f, 1.f) * volumeScale);
}

void AudioSource::PlayClipAtPoint(const std::shared_ptr<AudioClip>& oneShot,
                                  const glm::vec3& /*position*/, float volume) {
  if (!oneShot) return;
  AudioLog::Add(AudioLog::Kind::AtPoint, oneShot->name, "One shot audio", Time::time,
                Time::unscaledTime, volume, 1.f, false, false);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::Advance() {
  if (paused_ || (AudioListener::pause && !ignoreListenerPause)) return;
  float real = Time::unscaledDeltaTime;
  double step = static_cast<double>(real) * std::fabs(pitch);
  if (delayed_) {
    // The wait uses real time, not the pitch-scaled step: at pitch 2 a 1 s delay still takes 1 s.
    if (startedFrame_ != Time::frameCount) delay_ -= real;
    if (delay_ <= 0.f) {
      delayed_ = false;
      Play();
    }
    return;
  }
  if (playing_ && startedFrame_ != Time::frameCount) {
    time_ += step;
    double length = clip ? clip->length : 0.0;
    if (time_ + kSlack >= length) {
      if (loop && length > 0.0) {
        // Wraps rather than resets, keeping the overshoot: 1.03 into a 1 s loop becomes 0.03, so
        // long loops do not drift.
        time_ = std::fmod(time_ + kSlack, length);
      } else {
        playing_ = false;
        time_ = 0.f;
      }
    }
  }
  // What remains is in clip seconds: at pitch 2 a 1 s one-shot is gone after half a second.
  for (auto& o : oneShots_)
    if (o.startedFrame != Time::frameCount) o.remaining -= step;
  std::erase_if(oneShots_, [](const OneShot& o) { return o.remaining <= kSlack; });
}

}  // namespace engine
