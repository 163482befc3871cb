// A whole campaign level of each mission type on `fps play --mode campaign --direct`'s road:
// boot, briefing, start panel, the mission played by its pilot to a win, the end screens and
// continue. The levels and the seed are the golden runs' (tests/app/PlayGoldenTest.cpp).
#ifdef FPS_BENCH_HAS_PLAY

#include <benchmark/benchmark.h>

#include "CampaignEntry.h"
#include "WholeRoad.h"

namespace {

constexpr unsigned kSeed = 3;

void BenchLevel(benchmark::State& state, int level) {
  PlayOptions options;
  options.mode = "campaign";
  options.direct = true;
  options.level = level;
  options.seed = kSeed;
  bench::BenchRoad<CampaignSession>(state, "fps-bench-campaign-level", options);
}

// Level 5: sniper on the dirt map.
void BM_SniperLevelWholeRoad(benchmark::State& state) {
  BenchLevel(state, 5);
}
// Level 10: hostage rescue on the winter map.
void BM_HostageLevelWholeRoad(benchmark::State& state) {
  BenchLevel(state, 10);
}
// Level 8: two tents to burn on the science-fiction map.
void BM_ShelterLevelWholeRoad(benchmark::State& state) {
  BenchLevel(state, 8);
}
// Level 7: safeguard on the winter map.
void BM_SafeguardLevelWholeRoad(benchmark::State& state) {
  BenchLevel(state, 7);
}
BENCHMARK(BM_SniperLevelWholeRoad)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_HostageLevelWholeRoad)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_ShelterLevelWholeRoad)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_SafeguardLevelWholeRoad)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

#endif
