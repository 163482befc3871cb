#include <benchmark/benchmark.h>

#ifdef FPS_BENCH_HAS_ARENA

#include <filesystem>
#include <string>

#include "core/Constants.h"
#include "engine/Engine.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "support/BotArena.h"

namespace {

using testing_support::BotArenaBuilder;

// Sixty simulated seconds of four bots against four, reported as simulated frames per second.
void BM_BotFightSixtySeconds(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "fps-bench-fight";
  std::int64_t frames = 0;
  for (auto _ : state) {
    engine::Runtime::Reset();
    engine::SceneManager::ClearBuildList();
    engine::Application::SetPersistentDataPath(dir.string());
    GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
    engine::Random::InitState(1234);
    engine::SceneManager::RegisterScene("arena", [](engine::Scene&) {
      BotArenaBuilder::BuildMap();
      BotArenaBuilder::BuildMatch({0.f, 0.f, -35.f});
    });
    engine::SceneManager::LoadScene("arena");
    engine::Runtime::Get().Frame(1.f / 50.f);
    GameManager* game = GameManager::GetInstance();
    game->Set4vs4Difficulties();
    for (int i = 0; i < 4; ++i) {
      BotArenaBuilder::AddBot("Mate" + std::to_string(i), std::string(Constants::PlayersTeam));
      BotArenaBuilder::AddBot("Foe" + std::to_string(i), std::string(Constants::OpponentsTeam));
    }
    game->GamePlayStarted = true;
    game->EnemyAIStartToShoot = true;
    for (int f = 0; f < 60 * 50; ++f) engine::Runtime::Get().Frame(1.f / 50.f);
    frames += 60 * 50;
  }
  engine::Runtime::Reset();
  std::error_code ec;
  fs::remove_all(dir, ec);
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BotFightSixtySeconds)->Unit(benchmark::kMillisecond);

}  // namespace

#endif
