#include "engine/presentation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/presentation/LiveSet.h"

namespace engine {

Animation::Animation() {
  static const bool system = [] {
    Runtime::RegisterSystem(FramePhase::Advance, "presentation.legacyAnimation", [] {
      for (auto& a : LiveSet<Animation>::Snapshot())
        if (a && !a->IsDestroying()) a->Advance();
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
  if (playAutomatically && !clip.empty() && (*this)[clip]) Play();
}

void Animation::Advance() {
  if (!isActiveAndEnabled()) return;
  float dt = Time::deltaTime;
  for (auto& s : states_) {
    if (!s->enabled) continue;
    s->time += dt * (std::isfinite(s->speed) ? s->speed : 0.f);
    WrapMode mode = s->wrapMode == WrapMode::Default ? wrapMode : s->wrapMode;
    bool past = s->speed >= 0.f ? s->time + 1e-5f >= s->length : s->time <= 0.f;
    if (!past) continue;
    switch (mode) {
      case WrapMode::Loop:
        s->time = s->length > 0.f ? std::fmod(std::max(0.f, s->time), s->length) : 0.f;
        break;
      case WrapMode::PingPong:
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
