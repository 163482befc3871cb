#pragma once

namespace engine {

// The simulated clock. The runtime advances it once a frame; game code reads it and may set
// `timeScale` and `fixedDeltaTime`. Nothing here reads the wall clock.
struct Time {
  static inline float deltaTime = 0.f;          // scaled; fixedDeltaTime inside a fixed step
  static inline float unscaledDeltaTime = 0.f;  // frame length on the real clock
  static inline float time = 0.f;               // game seconds since start
  static inline float unscaledTime = 0.f;
  static inline float realtimeSinceStartup = 0.f;
  static inline float fixedDeltaTime = 0.02f;
  static inline float fixedTime = 0.f;
  static inline float timeScale = 1.f;
  static inline float maximumDeltaTime = 1.f / 3.f;
  static inline int frameCount = 0;

  // The clocks at full precision, so long runs and waits do not drift.
  static inline double timeExact = 0.0;
  static inline double unscaledTimeExact = 0.0;

  static void Reset() {
    deltaTime = unscaledDeltaTime = time = unscaledTime = realtimeSinceStartup = 0.f;
    fixedDeltaTime = 0.02f;
    fixedTime = 0.f;
    timeScale = 1.f;
    maximumDeltaTime = 1.f / 3.f;
    frameCount = 0;
    timeExact = unscaledTimeExact = 0.0;
  }
};

}  // namespace engine
