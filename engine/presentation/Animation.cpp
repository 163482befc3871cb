/*
 * Keeps a list of named clip states and moves their clocks forward once per frame. Play and Stop
 * only flip flags and times on the states; the work happens in Advance, which a system registered
 * by the first instance calls for every live player. Advance moves a state's time, has FireEvents
 * call the handlers due in that stretch, and only then applies the wrap mode, so events see
 * unwrapped time. Handlers may stop, remove or destroy what is being advanced, and much of the
 * code guards against that.
 */
#include "engine/presentation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/presentation/LiveSet.h"

namespace engine {

namespace {
constexpr float kEventSlack = 1e-5f;
// Bounds the event search when a long frame meets a very short looping clip.
constexpr float kMaxPassesPerStep = 64.f;
}  // namespace

Animation::Animation() {
  // A function-local static runs its initialiser once, so the system is registered a single time
  // however many players are created.
  static const bool system = [] {
    Runtime::RegisterSystem(FramePhase::Advance, "presentation.legacyAnimation", [] {
      LiveSet<Animation>::ForEach([](Animation& a) {
        if (!a.IsDestroying()) a.Advance();
      });
    });
    return true;
  }();
  (void)system;
  LiveSet<Animation>::Add(this);
}

Animation::~Animation() {
  LiveSet<Animation>::Remove(this);
}

AnimationState& Animation::AddClip(std::string_view name, float length, WrapMode mode) {
  // Adding a known name keeps its state object, with its time, events and enabled flag. States are
  // held by pointer, so the returned reference survives later additions and ends with RemoveClip.
  if (AnimationState* s = (*this)[name]) {
    s->length = std::max(0.f, length);
    s->wrapMode = mode;
    return *s;
  }
  auto s = std::make_unique<AnimationState>();
  s->name = std::string(name);
  s->length = std::isfinite(length) ? std::max(0.f, length) : 0.f;
  s->wrapMode = mode;
  if (clip.empty()) clip = s->name;
  states_.push_back(std::move(s));
  return *states_.back();
}

void Animation::RemoveClip(std::string_view name) {
  std::erase_if(states_, [&](const auto& s) { return s->name == name; });
}

AnimationState* Animation::operator[](std::string_view name) {
  for (auto& s : states_)
    if (s->name == name) return s.get();
  return nullptr;
}

const AnimationState* Animation::operator[](std::string_view name) const {
  for (const auto& s : states_)
    if (s->name == name) return s.get();
  return nullptr;
}

bool Animation::Play() {
  return Play(clip);
}

bool Animation::Play(std::string_view name) {
  AnimationState* target = (*this)[name];
  if (!target) {
    Log::Warning("Animation.Play: no clip \"" + std::string(name) + "\" (" +
                 (gameObject() ? this->name() : std::string("?")) + ")");
    return false;
  }
  for (auto& s : states_)
    if (s.get() != target && s->enabled) {
      s->enabled = false;
      s->time = 0.f;
    }
  // Marks a start from the very beginning, so that the first step includes an event at time 0. A
  // clip already playing, or one resumed from a later time, does not get the mark.
  if (!target->enabled && target->time == 0.f) target->fresh = true;
  target->enabled = true;
  return true;
}

void Animation::Stop() {
  for (auto& s : states_) {
    s->enabled = false;
    s->time = 0.f;
  }
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* s = (*this)[name]) {
    s->enabled = false;
    s->time = 0.f;
  }
}

void Animation::Rewind(std::string_view name) {
  if (AnimationState* s = (*this)[name]) s->time = 0.f;
}

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationState* s = (*this)[name];
  return s && s->enabled;
}

bool Animation::isPlaying() const {
  for (const auto& s : states_)
    if (s->enabled) return true;
  return false;
}

void Animation::OnEnable() {
  // The lookup comes first so that a default name without a clip stays silent instead of logging
  // Play's warning.
  if (playAutomatically && !clip.empty() && (*this)[clip]) Play();
}

bool Animation::FireEvents(AnimationState& s, float from, float to, bool inclusive) {
  if (s.events.empty() || to < from) return true;
  const bool loop =
      s.length > 0.f && (s.wrapMode == WrapMode::Default ? wrapMode : s.wrapMode) == WrapMode::Loop;
  // Walks the event times inside the step; `visit` returns false to stop.
  auto walk = [&](const std::vector<AnimationEvent>& events, auto&& visit) {
    // A step covers times after `from` up to and including `to`, both shifted by the slack, so an
    // event on the border of two steps fires in the first and not again in the second. `inclusive`
    // also lets in an event exactly at `from`.
    auto inStep = [&](float t) {
      return (inclusive ? from - kEventSlack <= t : from + kEventSlack < t) &&
             t <= to + kEventSlack;
    };
    for (const AnimationEvent& e : events) {
      if (!loop) {
        if (e.time <= s.length + kEventSlack && inStep(e.time) && !visit(e.time, e)) return;
        continue;
      }
      // Each pass k places the event at k * length + time. With length 1, a step from 0.9 to 1.2
      // checks passes 0 and 1, so an event at 0.1 is found at 1.1.
      float first = std::floor(from / s.length);
      float last = std::min(std::floor((to + kEventSlack) / s.length), first + kMaxPassesPerStep);
      for (float k = first; k <= last; k += 1.f)
        if (inStep(k * s.length + e.time) && !visit(k * s.length + e.time, e)) return;
    }
  };
  // Most steps of a clip hold no event: find out without allocating.
  bool any = false;
  walk(s.events, [&](float, const AnimationEvent&) { return !(any = true); });
  if (!any) return true;

  // Copied because a handler may remove the clip, after which `s` must not be touched.
  const std::string clipName = s.name;
  const std::vector<AnimationEvent> events = s.events;  // an event may edit the clip's list
  struct Due {
    float at;
    const AnimationEvent* event;
  };
  // Entries point into the local copy above, which therefore must not change while they are in
  // use.
  std::vector<Due> due;
  walk(events, [&](float t, const AnimationEvent& e) {
    due.push_back({t, &e});
    return true;
  });
  // Events were gathered one by one across passes, so they need sorting by time. Stability keeps
  // events due at the same moment in list order.
  std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
  Ref<Animation> self(this);
  for (const Due& d : due) {
    GameObject* g = gameObject();
    // Handles to the components are taken up front, since a handler may add or destroy components
    // during the loop; destroyed ones are then skipped.
    std::vector<Ref<Component>> targets;
    for (const auto& c : g->components()) targets.emplace_back(c.get());
    bool handled = false;
    for (auto& c : targets) {
      if (!c || c->IsDestroying()) continue;
      Runtime::SafeCall(c.get(), "animation event", [&] {
        // The call stands before the `||` so that every receiver is invoked, even after one has
        // handled the event.
        handled = c->CallMethod(d.event->functionName, d.event->arg) || handled;
      });
    }
    if (!handled)
      Log::Warning("AnimationEvent \"" + d.event->functionName + "\" of clip \"" + clipName +
                   "\" has no receiver (" + g->name() + ")");
    if (!self || IsDestroying() || !isActiveAndEnabled()) return false;
  }
  return true;
}

void Animation::Advance() {
  if (!isActiveAndEnabled()) return;
  float dt = Time::deltaTime;
  // Goes by index because a handler may add clips, which would invalidate iterators.
  for (std::size_t i = 0; i < states_.size(); ++i) {
    AnimationState* s = states_[i].get();
    if (!s->enabled) continue;
    const float from = s->time;
    const bool fresh = s->fresh;
    // Cleared before the events run, so that a handler which stops and replays the clip can set it
    // again.
    s->fresh = false;
    s->time += dt * (std::isfinite(s->speed) ? s->speed : 0.f);
    // Clips playing backwards fire no events.
    if (s->speed >= 0.f && !s->events.empty()) {
      Ref<Animation> self(this);
      const float to = s->time;
      if (!FireEvents(*s, from, to, fresh)) return;
      // An event may have stopped, rewound or removed this clip: its pass is over.
      if (!self || i >= states_.size() || states_[i].get() != s || !s->enabled || s->time != to)
        continue;
    }
    WrapMode mode = s->wrapMode == WrapMode::Default ? wrapMode : s->wrapMode;
    bool past = s->speed >= 0.f ? s->time + 1e-5f >= s->length : s->time <= 0.f;
    if (!past) continue;
    switch (mode) {
      case WrapMode::Loop:
        // A time of 2.5 in a clip of length 1 becomes 0.5, which keeps the overshoot so that loops
        // do not drift.
        s->time = s->length > 0.f ? std::fmod(std::max(0.f, s->time), s->length) : 0.f;
        break;
      case WrapMode::PingPong:
      // Time keeps running past the length here, and the clip stays enabled.
      case WrapMode::ClampForever:
        break;
      case WrapMode::Default:
      case WrapMode::Once:
        s->enabled = false;
        s->time = 0.f;
        break;
    }
  }
}

}  // namespace engine
