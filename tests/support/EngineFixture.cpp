/*
 * Gives each test its own engine state and data folder, and moves the simulated clock one frame at
 * a time. SetUp empties the folder, resets the runtime and then points the engine at the folder;
 * TearDown resets again before deleting it. The Run helpers differ in the clock they watch: game
 * time, which the time scale can stop, or unscaled time.
 */
#include "support/EngineFixture.h"

#include <cstdlib>
#include <filesystem>

namespace testing_support {

namespace fs = std::filesystem;

void EngineFixture::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  // Parameterised tests have slashes in their names, which would otherwise turn into nested
  // folders.
  for (char& c : name)
    if (c == '/') c = '_';
  // The process id keeps test processes that run side by side out of each other's folders.
  fs::path dir = fs::temp_directory_path() / ("fps-test-" + std::to_string(::getpid())) / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  dataDir_ = dir.string();
  engine::Runtime::Reset();
  engine::SceneManager::ClearBuildList();
  engine::Application::SetPersistentDataPath(dataDir_);
  if (const char* d = std::getenv("FPS_TEST_DATA")) engine::Application::SetDataRoot(d);
  engine::Log::Clear();
}

void EngineFixture::TearDown() {
  engine::Runtime::Reset();
  engine::SceneManager::ClearBuildList();
  std::error_code ec;
  // The error-code overload does not throw, so a folder that can't be deleted does not fail the
  // test.
  fs::remove_all(dataDir_, ec);
}

engine::Scene* EngineFixture::LoadScene(const std::string& name, engine::SceneBuilder builder) {
  engine::SceneManager::RegisterScene(name, std::move(builder));
  engine::SceneManager::LoadScene(name);
  RunFrames(1);
  return engine::SceneManager::GetActiveScene();
}

void EngineFixture::RunFrames(int frames, float dt) {
  for (int i = 0; i < frames; ++i) engine::Runtime::Get().Frame(dt);
}

void EngineFixture::RunSeconds(float seconds, float dt) {
  // The small slack absorbs rounding. Fifty steps of the float 0.02 add up to slightly less than
  // 1, and without it RunSeconds(1) would run a 51st frame.
  double end = engine::Time::timeExact + seconds - 1e-6;
  while (engine::Time::timeExact < end) {
    // At scale 0 the game clock would never reach the end and the loop would not finish.
    if (engine::Time::timeScale <= 0.f) {
      ADD_FAILURE() << "game time stands still at time scale 0: use RunRealSeconds";
      return;
    }
    engine::Runtime::Get().Frame(dt);
  }
}

void EngineFixture::RunRealSeconds(float seconds, float dt) {
  double end = engine::Time::unscaledTimeExact + seconds - 1e-6;
  while (engine::Time::unscaledTimeExact < end) engine::Runtime::Get().Frame(dt);
}

bool EngineFixture::RunUntil(const std::function<bool()>& done, float maxSeconds, float dt) {
  double end = engine::Time::unscaledTimeExact + maxSeconds;
  // The condition is tested before the first frame, so one that already holds costs no frames, and
  // again after the last frame before giving up.
  while (!done()) {
    if (engine::Time::unscaledTimeExact >= end) return false;
    engine::Runtime::Get().Frame(dt);
  }
  return true;
}

void EngineFixture::SimulateRestart() {
  // Flushed before the reset so that settings changed in memory reach the folder the new run
  // reads.
  engine::Prefs::FlushIfChanged();
  engine::Runtime::Reset();
  engine::Application::SetPersistentDataPath(dataDir_);
}

}  // namespace testing_support
