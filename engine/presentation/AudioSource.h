#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/presentation/AudioClip.h"

namespace engine {

// A player of clips. Playback runs on the unscaled clock (times the pitch), as sound does on a
// device: a clip stops at its length even while the game's time scale is 0.
//
// - `Play` (re)starts `clip` from the start; `isPlaying` stays true until the clip's length has
//   played (forever with `loop`), `Stop` or `Pause`. A play started during a frame counts from
//   that frame's end, so a 1 s clip played in frame F stops in the frame 1 s later.
// - `PlayOneShot` layers a clip over whatever plays, at `volume` x `volumeScale`; it does not
//   change `clip` and is not looped; `isPlaying` is also true while a one-shot sounds. `Stop`
//   ends one-shots too.
// - A source that is disabled or on an inactive object plays nothing (logged); disabling a
//   playing source stops it; enabling one with `playOnAwake` plays `clip`.
// - Every play is written to engine::AudioLog.
// - `volume` plays (and is logged) clamped to [0, 1], as a device plays it.
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  float volume = 1.f;
  float pitch = 1.f;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;
  bool ignoreListenerPause = false;
  float spatialBlend = 0.f;
  int priority = 128;

  bool isPlaying() const;
  // Seconds into `clip`. Setting it is clamped to the clip.
  float time() const { return static_cast<float>(time_); }
  void SetTime(float seconds);

  void Play();
  // Starts `clip` after `delay` seconds of unscaled time.
  void PlayDelayed(float delay);
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.f);
  // A one-shot that needs no source, as the engine's positional helper plays it.
  static void PlayClipAtPoint(const std::shared_ptr<AudioClip>& oneShot, const glm::vec3& position,
                              float volume = 1.f);

  void OnEnable() override;
  void OnDisable() override;

  // Called by the engine's advance step.
  void Advance();

 private:
  bool CanPlay(const char* call) const;
  void Log(int kind, const AudioClip& c, float vol) const;

  bool playing_ = false;
  bool paused_ = false;
  bool delayed_ = false;
  float delay_ = 0.f;
  double time_ = 0.0;  // full precision, so a clip ends on the frame its length is reached
  int startedFrame_ = -1;
  struct OneShot {
    double remaining;
    int startedFrame;
  };
  static constexpr std::size_t kOneShotRoom = 8;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
