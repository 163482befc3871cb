#pragma once

#include <string>
#include <vector>

#include "engine/presentation/AnimationEvent.h"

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
  // Called on the clip's object, each once per pass, when the clip's time reaches theirs
  // (seconds; an event at 0 fires as the clip starts from its beginning).
  std::vector<AnimationEvent> events;
  bool fresh = false;  // started from its beginning and not advanced yet: events at 0 are due

  AnimationEvent& AddEvent(float seconds, std::string functionName) {
    events.push_back({seconds, std::move(functionName), {}});
    return events.back();
  }

  float normalizedTime() const { return length > 0.f ? time / length : 0.f; }
  void SetNormalizedTime(float t) { time = t * length; }
};

}  // namespace engine
