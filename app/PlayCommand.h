#pragma once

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

// The exit code: 0 when the match ended with its rewards and a save, 1 otherwise, 2 for bad
// options.
int RunPlay(const PlayOptions& options);
