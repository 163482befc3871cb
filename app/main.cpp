/*
 * Turns the command line into one run of the headless game. A single `play` subcommand binds its
 * options to the fields of a PlayOptions, and RunPlay receives that struct and gives the process
 * its exit code. The data folder travels apart from it: it goes to the engine's Application, and
 * has to be set and checked before RunPlay starts. A bare `fps` prints the help and starts
 * nothing.
 */
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "PlayCommand.h"
#include "engine/Engine.h"

int main(int argc, char** argv) {
  CLI::App app{"fps: the bot-match shooter, headless"};
  app.set_version_flag("--version", engine::Application::version());
  // Zero is allowed so that a bare `fps` gets through the parser and reaches the help below; a
  // minimum of one would make it a parse error.
  app.require_subcommand(0, 1);

  // The parser keeps references to these two and fills them during the parse, so they must live
  // until then. An option left out leaves its variable as it was: `dataDir` stays empty, and
  // `options` keeps the struct's own defaults.
  std::string dataDir;
  PlayOptions options;
  auto* play = app.add_subcommand(
      "play",
      "Play as a player: from the splash through the menus into a team match (or a campaign "
      "level) and back, with the autopilot");
  play->add_option("--data-dir", dataDir,
                   "Folder for saved progress (default: $FPS_DATA_DIR, else the XDG data home); "
                   "e.g. --data-dir /tmp/fps-save");
  play->add_option("--seed", options.seed, "Random seed of the run (default 1); e.g. --seed 7");
  play->add_option("--mode", options.mode,
                   "Game mode: team (default) or campaign; e.g. --mode campaign --level 2");
  play->add_option(
      "--map", options.map,
      "Team-match map: industrial, dirt (default), winter, scifi; a locked map is "
      "opened on the way by its wins, cash or gold, else its video; e.g. --map winter");
  play->add_option("--weather", options.weather,
                   "Weather the map offers: sunny (default through the menus), rain, snow (winter "
                   "only); none on scifi; e.g. --weather rain");
  play->add_option("--gun", options.gun,
                   "Gun taken into the match: scar (default), ar15, sniper; "
                   "e.g. --gun sniper");
  play->add_option("--level", options.level,
                   "Campaign level with --mode campaign (default 1; must be open); e.g. --level 3");
  play->add_option("--matches", options.matches,
                   "Team matches in a row (default 1), each from the screen the last one leads to; "
                   "e.g. --matches 3");
  play->add_flag("--direct", options.direct,
                 "Test road: straight into a team match on any map and weather it offers, "
                 "locked or not (default rain), or into any campaign level; e.g. --direct "
                 "--map scifi");
  play->add_flag("--lose", options.lose,
                 "Campaign: the pilot plays the level to a loss; e.g. --mode campaign --level 5 "
                 "--lose");
  // The comma delimiter splits one argument into entries kept in the order typed:
  // `arsenal,profile,layout` arrives as three visits.
  play->add_option("--visit", options.visits,
                   "Panels visited after the last match, in order: arsenal (an upgrade and an "
                   "item bought, the gun catalogue), offers (reward videos watched), skins (the "
                   "skin offer after a won campaign level), profile (name and avatar changed, the "
                   "chart), layout (a touch control moved and saved), settings (graphics "
                   "changed); e.g. --visit arsenal,profile,layout")
      ->delimiter(',');
  play->add_option("--language", options.language,
                   "Language chosen on the language panel before the first match: english, "
                   "hindi, nepali, burmese, uzbek; e.g. --language hindi");
  play->add_flag("--realtime", options.realtime,
                 "Pace the game to the wall clock; e.g. --realtime");
  play->footer(
      "Examples:\n"
      "  fps play                                  a team match through the menus\n"
      "  fps play --matches 3 --data-dir /tmp/s    three matches, back to the main menu\n"
      "  fps play --mode campaign --level 1        campaign level 1 through the chapters\n"
      "  fps play --direct --seed 7                the seeded test match\n"
      "  fps play --language hindi --visit arsenal,offers,profile,layout,settings\n"
      "                                            a match in Hindi, then the home's panels");
  // `fps --help` shows the play command's options too: it is the only command.
  app.footer([play] { return "\n" + play->help("fps play", CLI::AppFormatMode::Sub); });

  // The macro returns from main by itself when parsing throws, which covers `--help` and
  // `--version` (exit code 0) as well as bad arguments (an error code). What follows runs only
  // after a successful parse.
  CLI11_PARSE(app, argc, argv);
  // A subcommand converts to true once it was given on the command line.
  if (!*play) {
    std::printf("%s", app.help().c_str());
    return 0;
  }
  // Set only when given, so that an empty value does not replace the engine's default folder. It
  // comes before the check, which must test the folder the run will use.
  if (!dataDir.empty()) engine::Application::SetPersistentDataPath(dataDir);
  // The save folder is checked before anything reads or writes it, so a bad folder is a clear
  // error rather than progress that silently fails to save.
  if (auto problem = engine::Application::CheckPersistentDataPath()) {
    std::fprintf(stderr, "fps: %s\n", problem->c_str());
    // Leaves before RunPlay, so no match starts on a folder that failed the check.
    return 2;
  }
  return RunPlay(options);
}
