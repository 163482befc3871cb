// The seeded team fight in rain with everything a player sees and hears placed, the user
// firing by auto-shoot: beside BM_BotFightSixtySeconds/4 (the bots alone, nothing shown).
#ifdef FPS_BENCH_HAS_ARENA

#include <benchmark/benchmark.h>

#include <filesystem>

#include "ScratchFolder.h"
#include "engine/Engine.h"
#include "engine/storage/Application.h"
#include "support/PresentedFight.h"

namespace {

using testing_support::PresentedFight;

// Sixty simulated seconds of the fight from the end of spawning, at fps play's 20 frames a
// second; the entry into the match is not timed.
void BM_PresentedFightSixtySeconds(benchmark::State& state) {
  namespace fs = std::filesystem;
  const int frames = static_cast<int>(60.f / PresentedFight::kDt);
  std::int64_t total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::Runtime::Reset();
    engine::SceneManager::ClearBuildList();
    engine::Application::SetPersistentDataPath(
        bench::ScratchFolder("fps-bench-presented-fight").string());
    if (!PresentedFight::Begin(7)) {
      state.SkipWithError("the match never reached its fight");
      return;
    }
    state.ResumeTiming();
    for (int f = 0; f < frames; ++f) PresentedFight::Step();
    total += frames;
  }
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
  engine::Runtime::Reset();
}
BENCHMARK(BM_PresentedFightSixtySeconds)->Unit(benchmark::kMillisecond);

}  // namespace

#endif
