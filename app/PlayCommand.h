#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// `fps play`: a whole team match from the saved state in the data folder, played by the
// autopilot and reported as it goes, then what the save changed.
struct PlayOptions {
  std::string mode = "team";
  std::string map = "dirt";
  std::string weather = "rain";
  unsigned seed = 1;
  bool realtime = false;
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
};

// Plays the match in the current process, printing the report to `out`.
PlayResult PlayMatch(const PlayOptions& options, std::FILE* out);
// `fps play`: PlayMatch to the standard output; returns the exit code.
int RunPlay(const PlayOptions& options);
