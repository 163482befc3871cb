#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/presentation/Color.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// Particles as counts: each particle is its remaining life. While playing the system emits
// `emission.rateOverTime` particles a second for `main.duration` seconds (round and round with
// `main.loop`); each lives `main.startLifetime` seconds of the system's clock (the game's, or
// the unscaled one with `main.useUnscaledTime`, times `main.simulationSpeed`).
//
// - Play/Stop/Pause/Clear act on child systems too unless told otherwise.
// - Emit(n) adds n particles at once, playing or not, up to `main.maxParticles`.
// - A stopped system (or one past its duration) is still "alive" until its particles die;
//   `isPlaying` is false from Stop on, and true until the last particle of a finished
//   non-looping run dies.
// - With `main.playOnAwake`, enabling plays; disabling stops and clears.
class ParticleSystem : public Component {
 public:
  ParticleSystem();
  ~ParticleSystem() override;

  struct MainModule {
    float duration = 5.f;
    bool loop = true;
    float startLifetime = 5.f;
    float startSpeed = 5.f;
    float startSize = 1.f;
    Color startColor = Color::white();
    int maxParticles = 1000;
    bool playOnAwake = true;
    float simulationSpeed = 1.f;
    bool useUnscaledTime = false;
  } main;
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10.f;
  } emission;

  // What Emit(params, n) was last given, for tests.
  struct EmitParams {
    glm::vec3 position{0.f};
    glm::vec3 rotation3D{0.f};
    glm::vec3 velocity{0.f};
    bool applyShapeToPosition = false;
  };

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);
  void Emit(const EmitParams& params, int count);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isEmitting() const { return playing_ && !paused_ && emitting_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_ && count_ == 0; }
  bool IsAlive() const { return playing_ || count_ != 0; }
  int particleCount() const { return count_; }
  // Seconds into the current run.
  float time() const { return time_; }
  // Every particle made since creation: emitted by rate and by Emit.
  int totalEmitted() const { return totalEmitted_; }
  int emitCalls() const { return emitCalls_; }
  const EmitParams& lastEmitParams() const { return lastEmit_; }

  void OnEnable() override;
  void OnDisable() override;

  // Called by the engine's advance step.
  void Advance();

 private:
  template <class F>
  void ForEach(bool withChildren, F f);
  void Spawn(int count);

  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  float time_ = 0.f;
  float accumulator_ = 0.f;
  int totalEmitted_ = 0;
  int emitCalls_ = 0;
  EmitParams lastEmit_;
  // The particles made by one spawn share their life to the last bit (each frame takes the
  // same step off every one), so they are kept as one run of `count` particles.
  struct Run {
    float life;
    int count;
  };
  std::vector<Run> runs_;
  int count_ = 0;
  void ClearParticles() {
    runs_.clear();
    count_ = 0;
  }
};

}  // namespace engine
