// The whole team match on `fps play`'s road: boot, matchmaking, the 150-s match with the HUD,
// the clock and the autopilot, the end screens and continue.
#ifdef FPS_BENCH_HAS_PLAY

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "PlayCommand.h"
#include "WholeRoad.h"
#include "engine/Engine.h"
#include "engine/storage/Application.h"
#include "match/GameManager.h"
#include "match/Timer.h"

namespace {

struct Quiet {
  std::FILE* file = std::fopen("/dev/null", "w");
  ~Quiet() {
    if (file) std::fclose(file);
  }
};

constexpr const char* kFolder = "fps-bench-team-match";

PlayOptions Seeded() {
  PlayOptions options;
  options.seed = 7;
  options.direct = true;
  return options;
}

// The whole road, `fps play --direct --seed 7`: the 150-s match from boot to the rewards.
void BM_TeamMatchWholeRoad(benchmark::State& state) {
  bench::BenchRoad<PlaySession>(state, kFolder, Seeded());
}
BENCHMARK(BM_TeamMatchWholeRoad)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// One frame with the fight on: a minute into the match, every soldier spawned and fighting.
void BM_TeamMatchFrameMidFight(benchmark::State& state) {
  Quiet quiet;
  bench::FreshProcess(kFolder);
  PlaySession session(Seeded(), quiet.file);
  if (!session.Begin()) {
    state.SkipWithError("the session did not start");
    return;
  }
  auto midFight = [] {
    auto* clock = Timer::GetInstance();
    return clock && clock->_totalSecondsTaken >= 60;
  };
  while (!midFight() && session.Step()) {
  }
  if (!midFight()) {
    state.SkipWithError("the match never reached its second minute");
    return;
  }
  for (auto _ : state) {
    if (!session.Step()) break;
  }
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // The match goes before the process's statics do (its bodies leave the physics world).
  engine::Runtime::Reset();
}
// Each iteration is one 0.05-s frame; 600 frames are 30 s of the fight.
BENCHMARK(BM_TeamMatchFrameMidFight)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

#endif
