#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

class LevelPilot;
class MenuPilot;
class MenuTour;
class PlayReport;

// `fps play`: from the splash through the menus into team matches or a campaign level, from
// the saved state in the data folder, played by the autopilot and reported as it goes, then
// what the save changed. `direct` skips the menus (a test road: one team match on any map and
// weather, locked or not).
struct PlayOptions {
  std::string mode = "team";
  std::string map = "dirt";
  // Empty: rain on the direct road, sunny (open to every player) through the menus.
  std::string weather;
  std::string gun = "scar";
  // The campaign level played with --mode campaign.
  int level = 1;
  // Team matches played in a row through the menus.
  int matches = 1;
  unsigned seed = 1;
  bool realtime = false;
  bool direct = false;
  // Campaign: the pilot plays the level to a loss.
  bool lose = false;
  // Panels visited after the last match (see MenuTour), and the language chosen before the
  // first; both through the menus.
  std::vector<std::string> visits;
  std::string language;
  // Game seconds after which the run gives up (a match that never ends is a fault).
  float maxSeconds = 600.f;
};

struct PlayResult {
  // 0 when the match ended with its rewards and a save, 1 otherwise, 2 for bad options.
  int exitCode = 2;
  // The kills in order and the end state (each soldier's tally, the HUD's counters, the
  // winner, the wallet after continue), one item a line; and its 64-bit FNV-1a hash.
  std::string summary;
  std::uint64_t hash = 0;
  // Frames run and game seconds played.
  long frames = 0;
  double seconds = 0.0;
  // Matches (or levels) played to their end, the scene the run ended in, and the menu
  // buttons pressed on the way.
  int matches = 0;
  std::string endScene;
  std::vector<std::string> menuPresses;
};

// What the save holds that a match changes: the profile's counters and balances, the ledger,
// and each file of the data folder by size.
struct SavedState {
  std::map<std::string, long long> values;
  std::map<std::string, std::uintmax_t> files;
};

// One run of the headless player, frame by frame: Begin, Step until it returns false, Finish.
class PlaySession {
 public:
  PlaySession(const PlayOptions& options, std::FILE* out);
  ~PlaySession();
  // Checks the options, loads the saved state and enters the match (or the splash); false for
  // options that cannot apply, with nothing saved.
  bool Begin();
  // One frame of the game, the autopilot and the report; false once continue has asked for
  // the next screen or the time limit has passed.
  bool Step();
  PlayResult Finish();

 private:
  bool CheckOptions() const;
  bool BeginDirect();
  bool BeginMenus();
  // Refuses, before anything is read into the game, a map, weather or level the player has
  // not unlocked and cannot buy on the way.
  bool CheckLocks() const;
  void ObserveMatch();
  // A match or level has left for a menu scene: its result is kept and the next one starts.
  void MatchLeft(const std::string& scene);

  PlayOptions options_;
  std::FILE* out_;
  std::unique_ptr<PlayReport> report_;
  std::unique_ptr<LevelPilot> pilot_;
  std::unique_ptr<MenuPilot> menus_;
  std::unique_ptr<MenuTour> tour_;
  std::unique_ptr<SavedState> before_;
  std::chrono::steady_clock::time_point wallStart_;
  std::size_t feedSeen_ = 0;
  long frames_ = 0;
  bool rewardsShown_ = false, inMatch_ = false, endSeen_ = false, allSaved_ = true,
       allRewarded_ = true, profileShown_ = false, tourDone_ = false;
  int matchesDone_ = 0;
  std::string ended_, kills_, endState_;
};

// Plays the match in the current process, printing the report to `out`.
PlayResult PlayMatch(const PlayOptions& options, std::FILE* out);
// `fps play`: PlayMatch to the standard output; returns the exit code.
int RunPlay(const PlayOptions& options);
