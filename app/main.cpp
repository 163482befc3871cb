#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "PlayCommand.h"
#include "engine/Engine.h"

int main(int argc, char** argv) {
  CLI::App app{"fps: the bot-match shooter, headless"};
  app.set_version_flag("--version", engine::Application::version());
  app.require_subcommand(0, 1);

  std::string dataDir;
  PlayOptions options;
  auto* play = app.add_subcommand("play", "Play a team match with the autopilot");
  play->add_option("--data-dir", dataDir,
                   "Folder for saved progress (default: $FPS_DATA_DIR, "
                   "else the XDG data home)");
  play->add_option("--seed", options.seed, "Random seed of the match (default 1)");
  play->add_option("--mode", options.mode, "Game mode: team (default), campaign");
  play->add_option("--map", options.map, "Map: industrial, dirt (default), winter, scifi");
  play->add_option("--weather", options.weather, "Weather: sunny, rain (default), snow");
  play->add_flag("--realtime", options.realtime, "Pace the game to the wall clock");
  play->add_flag("--direct", options.direct, "Enter the match directly, without the menus");
  play->add_option("--level", options.level, "Campaign level to play (with --mode campaign)");
  play->add_flag("--lose", options.lose, "Campaign: play the level to a loss");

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
  return RunPlay(options);
}
