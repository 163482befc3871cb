#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace testing_support {

// A clean engine per test: a fresh runtime and process statics, a private data folder, and
// helpers that run frames on the simulated clock.
class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Registers a scene builder, loads it and runs the frame that applies the load.
  engine::Scene* LoadScene(const std::string& name, engine::SceneBuilder builder);
  void RunFrames(int frames, float dt = kFrame);
  // Runs frames of `dt` until `seconds` of game time have passed.
  void RunSeconds(float seconds, float dt = kFrame);
  // Runs frames of `dt` until `seconds` of real time have passed (game time follows timeScale).
  void RunRealSeconds(float seconds, float dt = kFrame);
  // Runs frames until `done` holds or `maxSeconds` of real time pass; true when it held.
  bool RunUntil(const std::function<bool()>& done, float maxSeconds, float dt = kFrame);
  // Ends the process and starts a new one over the same data folder.
  void SimulateRestart();

  const std::string& dataDir() const { return dataDir_; }

  static constexpr float kFrame = 1.f / 50.f;

 private:
  std::string dataDir_;
};

}  // namespace testing_support
