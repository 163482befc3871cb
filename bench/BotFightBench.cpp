#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "ScratchFolder.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#ifdef FPS_BENCH_HAS_ARENA

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "support/BotArena.h"

namespace {

using testing_support::BotArenaBuilder;

constexpr std::uint32_t kSeed = 1234;
// Allocations are counted once the fight has settled: every soldier has fired, died and come
// back at least once by then.
constexpr float kSettledAfter = 20.f;

struct FightFigures {
  std::uint64_t hash = 0;
  std::uint64_t steadyFrames = 0;
  std::uint64_t steadyAllocations = 0;
};

// Loads the arena with `perSide` bots a side (untimed) and runs `seconds` of the seeded fight at
// `fps` frames a second (timed).
FightFigures RunFight(benchmark::State& state, int perSide, float seconds, int fps) {
  namespace fs = std::filesystem;
  state.PauseTiming();
  engine::Runtime::Reset();
  engine::SceneManager::ClearBuildList();
  engine::Application::SetPersistentDataPath(bench::ScratchFolder("fps-bench-fight").string());
  GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
  engine::Random::InitState(kSeed);
  int routes = std::max(8, perSide);
  engine::SceneManager::RegisterScene("arena", [routes](engine::Scene&) {
    BotArenaBuilder::BuildMap();
    BotArenaBuilder::BuildMatch({0.f, 0.f, -35.f}, routes);
  });
  engine::SceneManager::LoadScene("arena");
  float dt = 1.f / static_cast<float>(fps);
  engine::Runtime::Get().Frame(dt);
  std::vector<MonsterController*> all = BotArenaBuilder::StartFight(perSide);
  state.ResumeTiming();

  FightFigures out;
  int frames = static_cast<int>(seconds * static_cast<float>(fps) + 0.5f);
  int settled = static_cast<int>(kSettledAfter * static_cast<float>(fps));
  std::uint64_t allocationsBefore = 0;
  for (int f = 0; f < frames; ++f) {
    if (f == settled) allocationsBefore = bench::AllocationCount();
    engine::Runtime::Get().Frame(dt);
  }
  if (frames > settled) {
    out.steadyFrames = static_cast<std::uint64_t>(frames - settled);
    out.steadyAllocations = bench::AllocationCount() - allocationsBefore;
  }
  state.PauseTiming();
  out.hash = testing_support::HashOf(testing_support::TallyOf(all));
  engine::Runtime::Reset();
  state.ResumeTiming();
  return out;
}

void Report(benchmark::State& state, const FightFigures& last, std::int64_t frames) {
  // Shown as time per simulated frame.
  state.counters["per_frame"] = benchmark::Counter(
      static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  if (last.steadyFrames > 0)
    state.counters["allocs_per_frame"] =
        static_cast<double>(last.steadyAllocations) / static_cast<double>(last.steadyFrames);
  char label[32];
  std::snprintf(label, sizeof label, "hash=%016llx", static_cast<unsigned long long>(last.hash));
  state.SetLabel(label);
}

// Sixty simulated seconds at 50 frames a second, `range(0)` bots a side; the cost of a frame
// should grow with the number of soldiers, not faster.
void BM_BotFightSixtySeconds(benchmark::State& state) {
  int perSide = static_cast<int>(state.range(0));
  std::int64_t frames = 0;
  FightFigures last;
  for (auto _ : state) {
    last = RunFight(state, perSide, 60.f, 50);
    frames += 60 * 50;
  }
  Report(state, last, frames);
}
BENCHMARK(BM_BotFightSixtySeconds)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

// The four-a-side fight over 150 simulated seconds at 60 frames a second.
void BM_BotFight150sAt60fps(benchmark::State& state) {
  std::int64_t frames = 0;
  FightFigures last;
  for (auto _ : state) {
    last = RunFight(state, 4, 150.f, 60);
    frames += 150 * 60;
  }
  Report(state, last, frames);
}
BENCHMARK(BM_BotFight150sAt60fps)->Unit(benchmark::kMillisecond);

}  // namespace

#endif
