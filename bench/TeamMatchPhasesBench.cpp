// The whole team match on `fps play`'s direct road, split where its costs differ: from boot to
// the clock's start (scene loads, the navigation mesh, matchmaking), the fight, and from the
// last whistle through the end screens. Reports the CPU time of each and the heap allocations
// a frame of the fight makes once every soldier is out (a minute in, for a minute).
#ifdef FPS_BENCH_HAS_PLAY

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "AllocationCounter.h"
#include "PlayCommand.h"
#include "ScratchFolder.h"
#include "engine/Engine.h"
#include "engine/storage/Application.h"
#include "match/Timer.h"

namespace {

namespace fs = std::filesystem;

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

void FreshProcess() {
  engine::Runtime::Reset();
  engine::SceneManager::ClearBuildList();
  engine::Application::SetPersistentDataPath(
      bench::ScratchFolder("fps-bench-team-match-phases").string());
}

int ClockSeconds() {
  auto* clock = Timer::GetInstance();
  return clock ? clock->_totalSecondsTaken : -1;
}

void BM_TeamMatchPhases(benchmark::State& state) {
  std::FILE* quiet = std::fopen("/dev/null", "w");
  double boot = 0, fight = 0, end = 0;
  double steadyFrames = 0, steadyAllocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FreshProcess();
    state.ResumeTiming();
    PlayOptions options;
    options.seed = 7;
    options.direct = true;
    double t0 = CpuSeconds();
    PlaySession session(options, quiet);
    if (!session.Begin()) {
      state.SkipWithError("the session did not start");
      break;
    }
    bool going = true;
    while (going && ClockSeconds() <= 0) going = session.Step();
    double t1 = CpuSeconds();
    std::uint64_t before = 0;
    long frames = 0;
    bool measured = false;
    while (going && ClockSeconds() < 150) {
      const bool steady = !measured && ClockSeconds() >= 60;
      if (steady && frames == 0) before = bench::AllocationCount();
      going = session.Step();
      if (!steady) continue;
      ++frames;
      if (ClockSeconds() >= 120) {
        steadyAllocations += static_cast<double>(bench::AllocationCount() - before);
        steadyFrames += static_cast<double>(frames);
        measured = true;
      }
    }
    double t2 = CpuSeconds();
    while (going) going = session.Step();
    session.Finish();
    double t3 = CpuSeconds();
    boot += t1 - t0;
    fight += t2 - t1;
    end += t3 - t2;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["boot_cpu_s"] = boot / n;
  state.counters["fight_cpu_s"] = fight / n;
  state.counters["end_cpu_s"] = end / n;
  state.counters["steady_allocs_per_frame"] =
      steadyFrames > 0 ? steadyAllocations / steadyFrames : -1;
  engine::Runtime::Reset();
  if (quiet) std::fclose(quiet);
}
BENCHMARK(BM_TeamMatchPhases)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

#endif
