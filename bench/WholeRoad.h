#pragma once

// One whole road of `fps play --direct` (a team match or a campaign level), from boot to the
// rewards and continue, played by its session and reported in CPU time: the machine is shared,
// so wall time says little.
#ifdef FPS_BENCH_HAS_PLAY

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "PlayCommand.h"
#include "ScratchFolder.h"
#include "engine/Engine.h"
#include "engine/storage/Application.h"

namespace bench {

// What one run of a road measured.
struct RoadFigures {
  long frames = 0;
  double gameSeconds = 0.0;
  double cpuSeconds = 0.0;
  // Heap allocations a frame over the middle half of the run (the fight or the mission, past
  // the entry and before the end screens): the mean, and the median frame's, which leaves out
  // the frames on which the headless report reads the whole UI.
  double steadyAllocationsMean = 0.0;
  double steadyAllocationsMedian = 0.0;
  PlayResult result;
};

inline double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// A new process's state over an empty data folder named after the road.
inline void FreshProcess(const std::string& folder) {
  namespace fs = std::filesystem;
  engine::Runtime::Reset();
  engine::SceneManager::ClearBuildList();
  engine::Application::SetPersistentDataPath(ScratchFolder(folder).string());
}

// Plays the road with a session (PlaySession or CampaignSession) to its end, its report thrown
// away, counting the allocations of every frame.
template <class Session>
RoadFigures PlayRoad(const PlayOptions& options) {
  RoadFigures figures;
  std::FILE* quiet = std::fopen("/dev/null", "w");
  // Room for every frame the time limit allows, so the count itself allocates nothing.
  std::vector<std::uint64_t> perFrame;
  perFrame.reserve(static_cast<std::size_t>(options.maxSeconds * 20.f) + 64);
  const double cpuStart = ProcessCpuSeconds();
  {
    Session session(options, quiet);
    if (session.Begin()) {
      for (;;) {
        const std::uint64_t before = AllocationCount();
        const bool more = session.Step();
        if (perFrame.size() < perFrame.capacity()) perFrame.push_back(AllocationCount() - before);
        if (!more) break;
      }
      figures.result = session.Finish();
    }
  }
  figures.cpuSeconds = ProcessCpuSeconds() - cpuStart;
  if (quiet) std::fclose(quiet);
  figures.frames = figures.result.frames;
  figures.gameSeconds = figures.result.seconds;
  const std::size_t from = perFrame.size() / 4, to = perFrame.size() - perFrame.size() / 4;
  if (to > from) {
    std::vector<std::uint64_t> steady(perFrame.begin() + static_cast<long>(from),
                                      perFrame.begin() + static_cast<long>(to));
    std::uint64_t sum = 0;
    for (std::uint64_t n : steady) sum += n;
    figures.steadyAllocationsMean = static_cast<double>(sum) / static_cast<double>(steady.size());
    std::nth_element(steady.begin(), steady.begin() + static_cast<long>(steady.size() / 2),
                     steady.end());
    figures.steadyAllocationsMedian = static_cast<double>(steady[steady.size() / 2]);
  }
  return figures;
}

// Runs the road once an iteration from a fresh process and reports, per run: frames, game
// seconds, CPU seconds, frames a CPU second and the steady allocations a frame; the label
// carries the run's hash.
template <class Session>
void BenchRoad(benchmark::State& state, const std::string& folder, const PlayOptions& options) {
  RoadFigures total, last;
  for (auto _ : state) {
    state.PauseTiming();
    FreshProcess(folder);
    state.ResumeTiming();
    last = PlayRoad<Session>(options);
    total.frames += last.frames;
    total.gameSeconds += last.gameSeconds;
    total.cpuSeconds += last.cpuSeconds;
    total.steadyAllocationsMean += last.steadyAllocationsMean;
    total.steadyAllocationsMedian += last.steadyAllocationsMedian;
  }
  // The road's scenes go before the process's statics do (past the timed loop).
  engine::Runtime::Reset();
  if (last.result.exitCode != 0) {
    state.SkipWithError("the road did not reach its rewards and a save");
    return;
  }
  using C = benchmark::Counter;
  state.counters["frames"] = C(static_cast<double>(total.frames), C::kAvgIterations);
  state.counters["game_s"] = C(total.gameSeconds, C::kAvgIterations);
  state.counters["cpu_s"] = C(total.cpuSeconds, C::kAvgIterations);
  state.counters["frames/cpu_s"] =
      total.cpuSeconds > 0 ? static_cast<double>(total.frames) / total.cpuSeconds : 0.0;
  state.counters["allocs/frame"] = C(total.steadyAllocationsMean, C::kAvgIterations);
  state.counters["median_allocs"] = C(total.steadyAllocationsMedian, C::kAvgIterations);
  char label[40];
  std::snprintf(label, sizeof label, "hash=%016llx",
                static_cast<unsigned long long>(last.result.hash));
  state.SetLabel(label);
}

}  // namespace bench

#endif
