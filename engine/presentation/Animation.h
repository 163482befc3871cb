#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/presentation/AnimationState.h"

namespace engine {

// The legacy clip player: named clips with lengths, one playing at a time, advanced once a frame
// by the game's frame time while enabled on an active object.
//
// - Play(name) stops the other clips; a clip already playing goes on without rewinding, a
//   stopped one starts from 0. Unknown names are logged and return false.
// - A clip playing Once (or Default, when the component's `wrapMode` is Default too) stops and
//   rewinds at its end; Loop wraps; PingPong and ClampForever play until stopped.
// - With `playAutomatically`, enabling the component plays the default `clip`.
// - Clip events: each fires once per pass of its clip, when the clip's time reaches the event's
//   (a looping clip fires them again on every pass, a clip past its end fires none); the named
//   method is called on every component of the object that has it.
class Animation : public Component {
 public:
  Animation();
  ~Animation() override;

  std::string clip;  // the default clip's name
  bool playAutomatically = true;
  WrapMode wrapMode = WrapMode::Default;

  // Adds (or replaces the length of) a clip; the first clip added becomes the default.
  AnimationState& AddClip(std::string_view name, float length, WrapMode mode = WrapMode::Default);
  void RemoveClip(std::string_view name);
  int GetClipCount() const { return static_cast<int>(states_.size()); }

  bool Play();
  bool Play(std::string_view name);
  bool CrossFade(std::string_view name, float /*fadeLength*/ = 0.3f) { return Play(name); }
  void Stop();
  void Stop(std::string_view name);
  void Rewind(std::string_view name);
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const;

  // Null for an unknown clip.
  AnimationState* operator[](std::string_view name);
  const AnimationState* operator[](std::string_view name) const;

  void OnEnable() override;

  // Called by the engine's advance step.
  void Advance();

 private:
  // Fires the events of `s` due between `from` and `to` (unwrapped clip seconds). False when an
  // event disabled, stopped or destroyed the player.
  bool FireEvents(AnimationState& s, float from, float to, bool inclusive);

  std::vector<std::unique_ptr<AnimationState>> states_;
};

}  // namespace engine
