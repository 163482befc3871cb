#pragma once

#include <string>

namespace engine {

enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

// One clip of a legacy Animation: where it is and how it plays.
class AnimationState {
 public:
  std::string name;
  float length = 0.f;
  float time = 0.f;  // seconds; with Loop it wraps, with ClampForever it keeps growing
  float speed = 1.f;
  float weight = 1.f;
  WrapMode wrapMode = WrapMode::Default;
  bool enabled = false;  // playing

  float normalizedTime() const { return length > 0.f ? time / length : 0.f; }
  void SetNormalizedTime(float t) { time = t * length; }
};

}  // namespace engine
