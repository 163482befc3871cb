#pragma once

#include <vector>

class MonsterController;

namespace testing_support {

// The seeded team match as `fps play` enters it (the dirt map in rain, from the saved state of
// a fresh data folder) with everything a player sees and hears placed. The user's only input
// turns the view onto the nearest opponent; auto-shoot does the firing.
class PresentedFight {
 public:
  static constexpr float kDt = 0.05f;

  // Boots, enters the match, closes the start-of-match panel and runs until the soldiers are
  // spawned and the pointer display is on; false when the match never got there. Call from a
  // fresh runtime with the persistent data folder set.
  static bool Begin(unsigned seed);
  // Turns the view onto the nearest opponent standing, then runs one frame.
  static void Step();
  static MonsterController* User();
  // The seven bots, the user's team-mates first.
  static std::vector<MonsterController*> Bots();
};

}  // namespace testing_support
