#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/Engine.h"

int main(int argc, char** argv) {
  CLI::App app{"fps: the bot-match shooter, headless"};
  app.set_version_flag("--version", engine::Application::version());
  app.require_subcommand(0, 1);

  std::string dataDir;
  unsigned seed = 1;
  bool realtime = false;
  auto* play =
      app.add_subcommand("play", "Play the game from the splash screen with the autopilot");
  play->add_option("--data-dir", dataDir,
                   "Folder for saved progress (default: $FPS_DATA_DIR, "
                   "else the XDG data home)");
  play->add_option("--seed", seed, "Random seed of the match");
  play->add_flag("--realtime", realtime, "Pace the game to the wall clock");

  CLI11_PARSE(app, argc, argv);
  if (!*play) {
    std::printf("%s", app.help().c_str());
    return 0;
  }
  if (!dataDir.empty()) engine::Application::SetPersistentDataPath(dataDir);
  // The save folder is checked before anything reads or writes it, so a bad folder is a clear
  // error rather than progress that silently fails to save.
  if (auto problem = engine::Application::CheckPersistentDataPath()) {
    std::fprintf(stderr, "fps: %s\n", problem->c_str());
    return 2;
  }
  engine::Random::InitState(seed);
  engine::Runtime& runtime = engine::Runtime::Get();
  if (engine::SceneManager::sceneCountInBuildSettings() == 0) {
    runtime.Frame(1.f / 60.f);
    std::printf("fps %s: the engine is running, but no scenes are built yet: nothing to play.\n",
                engine::Application::version().c_str());
    engine::Application::Quit();
    return 0;
  }
  engine::Application::Quit();
  return 0;
}
