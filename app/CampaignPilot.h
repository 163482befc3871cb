#pragma once

#include "ButtonPresser.h"
#include "EndScreenPresser.h"

#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "PilotSight.h"
#include "TouchDriver.h"
#include "engine/core/Object.h"

class RescueHostessLevel;
namespace engine {
class Camera;
class GameObject;
}  // namespace engine

// Plays one campaign level as a player would, through the touch controls and button presses by
// object name only; it reads the game's state to decide, never to act.
// To win: sniper, scope and shoot each target; hostage rescue, shoot the guard, walk into the
// prison gate, open it, blow up from afar any explosive drum beside the way, and lead the
// hostages to the rescue point; safeguard, shoot the
// attackers until the goal. To lose: sniper, wait out the clock; hostage rescue, shoot two
// hostages once they are out; safeguard, wound one attacker and then stand, declining every
// offer, until the last life is gone. The first level of each type adds its guides: each panel
// is read and answered by its OK, and what it asks is done (the drag, the zoom, the lone enemy
// and the walk to the green circle).
class CampaignPilot {
 public:
  enum class Mission { Sniper = 0, Hostage = 1, Safeguard = 2 };
  CampaignPilot(Mission mission, bool lose) : mission_(mission), lose_(lose) {}

  // Call once per frame, after the frame.
  void Step();
  // The buttons pressed so far, in order, for the report.
  const std::vector<std::string>& Presses() const { return buttons_.Presses(); }

 private:
  void PressButtons();
  bool Press(const char* name) { return buttons_.Press(name); }
  bool ShownFor(const char* name, float seconds) { return buttons_.ShownFor(name, seconds); }
  void Drive();
  void Aim();
  static bool ZoomedFully();
  // What to shoot at now (a point on it), null when nothing is in sight.
  engine::GameObject* Target(const glm::vec3& eye, glm::vec3& aimPoint);
  // Where to walk when nothing is to be shot; false to stand.
  bool Goal(const glm::vec3& feet, glm::vec3& goal);
  // Hostage rescue: an explosive drum beside the hostages' way that can be blown up now, with
  // the user and every hostage beyond its blast; a shot at it later, the enemy's or a stray one,
  // would take them all. Null when none.
  engine::GameObject* DrumOnTheWay(const RescueHostessLevel& level) const;

  Mission mission_;
  bool lose_;
  TouchDriver touch_;
  float nextPressCheck_ = 0.f;
  ButtonPresser buttons_;
  EndScreenPresser endScreens_;
  engine::Ref<engine::Camera> camera_;
  // The safeguard loss: the one attacker wounded, after which nothing is shot.
  bool wounded_ = false;
  int hostagesShot_ = 0;
  bool sliding_ = false;
  engine::Ref<engine::GameObject> locked_;
  pilot_sight::NearestInSight sight_;
};
