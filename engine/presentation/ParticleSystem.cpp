/*
 * Simulates particles as counts, without positions or single particles. Each Run is a batch
 * spawned together with one shared remaining life, and count_ must equal the sum of the runs'
 * counts. Play, Stop and Pause only set flags and timers (Stop may also clear), while Advance ages
 * the runs and emits new ones each frame. Emission can end before playing does: a system plays on
 * until its last particle has expired.
 */
#include "engine/presentation/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/presentation/LiveSet.h"

namespace engine {

namespace {
constexpr int kHardCap = 100000;
}

ParticleSystem::ParticleSystem() {
  // The static initialiser registers the frame callback once, with the first system made; that one
  // callback advances every system in the LiveSet.
  static const bool system = [] {
    Runtime::RegisterSystem(FramePhase::Advance, "presentation.particles", [] {
      LiveSet<ParticleSystem>::ForEach([](ParticleSystem& p) {
        if (!p.IsDestroying()) p.Advance();
      });
    });
    return true;
  }();
  (void)system;
  LiveSet<ParticleSystem>::Add(this);
}

ParticleSystem::~ParticleSystem() {
  LiveSet<ParticleSystem>::Remove(this);
}

namespace {
// Every system of the subtree, this object's first, walked in place: a burst allocates nothing.
template <class F>
void VisitTree(GameObject& g, F& f) {
  // Goes depth first through the live component and child lists, so `f` must not add or remove
  // either.
  for (const auto& c : g.components())
    if (auto* p = dynamic_cast<ParticleSystem*>(c.get())) f(*p);
  for (Transform* child : g.transform()->children()) VisitTree(*child->gameObject(), f);
}
}  // namespace

template <class F>
void ParticleSystem::ForEach(bool withChildren, F f) {
  if (!withChildren || !gameObject()) {
    f(*this);
    return;
  }
  VisitTree(*gameObject(), f);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    // Resuming a paused system only lifts the pause, so time and the emission remainder carry on.
    if (p.paused_) {
      p.paused_ = false;
      return;
    }
    // Restarts the clock if stopped or done emitting; calling Play during emission changes
    // nothing.
    if (!p.playing_ || !p.emitting_) {
      p.time_ = 0.f;
      p.accumulator_ = 0.f;
    }
    p.playing_ = true;
    p.emitting_ = true;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForEach(withChildren, [behavior](ParticleSystem& p) {
    p.playing_ = false;
    p.paused_ = false;
    p.emitting_ = false;
    p.time_ = 0.f;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.ClearParticles();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    // A stopped system with particles left can still be paused, which freezes their ageing.
    if (p.playing_ || p.count_ != 0) p.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) { p.ClearParticles(); });
}

void ParticleSystem::Spawn(int count) {
  int cap = std::clamp(main.maxParticles, 0, kHardCap);
  int room = std::max(0, cap - particleCount());
  // With a cap of 100 and 90 alive, a request for 30 spawns 10; a negative request spawns none.
  int n = std::clamp(count, 0, room);
  float life = std::isfinite(main.startLifetime) ? std::max(0.f, main.startLifetime) : 0.f;
  if (n > 0) runs_.push_back(Run{life, n});
  count_ += n;
  totalEmitted_ += n;
}

void ParticleSystem::Emit(int count) {
  // Counts explicit requests, even when the cap lets nothing spawn; emission over time calls Spawn
  // directly and is not counted.
  ++emitCalls_;
  Spawn(count);
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
  lastEmit_ = params;
  Emit(count);
}

void ParticleSystem::OnEnable() {
  if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Advance() {
  if (paused_ || !gameObject() || !gameObject()->activeInHierarchy()) return;
  float speed = std::isfinite(main.simulationSpeed) ? std::max(0.f, main.simulationSpeed) : 0.f;
  float dt = (main.useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime) * speed;
  // Ageing comes before the playing_ check, so particles left by Stop still expire, and before
  // spawning, so new ones keep their full life this frame.
  for (Run& r : runs_) r.life -= dt;
  std::erase_if(runs_, [this](const Run& r) {
    if (!(r.life <= 1e-5f)) return false;
    // Keeps count_ in step with the runs being erased.
    count_ -= r.count;
    return true;
  });
  if (!playing_) return;
  if (emitting_) {
    float duration = std::isfinite(main.duration) ? std::max(0.f, main.duration) : 0.f;
    float step = dt;
    // A one-shot emits only up to its end: with duration 1, time 0.95 and dt 0.1, the step is
    // 0.05.
    if (!main.loop) step = std::min(dt, std::max(0.f, duration - time_));
    if (emission.enabled && std::isfinite(emission.rateOverTime) && emission.rateOverTime > 0.f) {
      // The fraction is carried over: rate 10 and step 0.25 add 2.5, so 2 spawn and 0.5 waits for
      // the next frame. Particles the cap refuses are not carried.
      accumulator_ += emission.rateOverTime * step;
      int n = static_cast<int>(
          std::min(std::floor(accumulator_ + 1e-4f), static_cast<float>(kHardCap)));
      accumulator_ -= static_cast<float>(n);
      Spawn(n);
    }
    time_ += dt;
    // A loop of 2 seconds at time 2.1 wraps to about 0.1. A one-shot, or a loop of zero duration,
    // stops emitting here.
    if (time_ + 1e-5f >= duration) {
      if (main.loop && duration > 0.f)
        time_ = std::fmod(time_, duration);
      else
        emitting_ = false;
    }
  }
  // Playing ends only when emission is over and no particle is left.
  if (!emitting_ && count_ == 0) {
    playing_ = false;
    time_ = 0.f;
  }
}

}  // namespace engine
