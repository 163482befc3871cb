// A whole hostage-rescue level on `fps play --mode campaign --direct`'s road: boot, briefing,
// start panel, the guard, the gate, the escort, the cut-scene, the end screens and continue.
#ifdef FPS_BENCH_HAS_PLAY

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "CampaignEntry.h"
#include "engine/Engine.h"
#include "engine/storage/Application.h"

namespace {

namespace fs = std::filesystem;

// Level 6: hostage rescue on the industrial map's first part.
constexpr int kHostageLevel = 6;

void BM_HostageLevelWholeRoad(benchmark::State& state) {
  std::FILE* quiet = std::fopen("/dev/null", "w");
  long frames = 0;
  PlayResult last;
  for (auto _ : state) {
    state.PauseTiming();
    engine::Runtime::Reset();
    engine::SceneManager::ClearBuildList();
    const fs::path dir = fs::temp_directory_path() / "fps-bench-hostage-level";
    fs::remove_all(dir);
    engine::Application::SetPersistentDataPath(dir.string());
    PlayOptions options;
    options.mode = "campaign";
    options.direct = true;
    options.level = kHostageLevel;
    options.seed = 7;
    state.ResumeTiming();
    last = PlayCampaignLevel(options, quiet);
    frames += last.frames;
  }
  if (quiet) std::fclose(quiet);
  if (last.exitCode != 0) state.SkipWithError("the level was not won");
  state.counters["frames"] = static_cast<double>(last.frames);
  state.counters["game_s"] = last.seconds;
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HostageLevelWholeRoad)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

#endif
