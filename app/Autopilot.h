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

class MonsterController;
namespace engine {
class Camera;
class Transform;
}  // namespace engine

// Plays a team match as a player would: presses the buttons a player presses, by object name
// (the briefing's start, the start panel's close, reload, the health kit, the extra-time video,
// continue, doubling), and drives the user's soldier through the touch controls only: the joystick
// along the route it stands on toward the fight (the walkable path to the route's far end, then to
// the nearest opponent), a view drag toward the nearest opponent in view with a clear line, and the
// shoot area held while the crosshair is on that opponent. It reads the game's state to decide,
// never to act.
class Autopilot {
 public:
  // Call once per frame, after the frame.
  void Step();
  // The buttons pressed so far, in order, for the report.
  const std::vector<std::string>& Presses() const { return buttons_.Presses(); }

 private:
  void PressButtons();
  bool Press(const char* name) { return buttons_.Press(name); }
  bool ShownFor(const char* name, float seconds) { return buttons_.ShownFor(name, seconds); }
  void Drive();
  MonsterController* NearestOpponent(const glm::vec3& from, bool needClearLine);
  // The far end of the route the user started on, until reached; false after.
  bool RouteGoal(const glm::vec3& feet, glm::vec3& goal);

  float nextPressCheck_ = 0.f;
  ButtonPresser buttons_;
  EndScreenPresser endScreens_;
  // Touches: the joystick, the view drag and the shoot area each keep one finger.
  TouchDriver touch_;
  engine::Ref<engine::Camera> camera_;
  engine::Ref<MonsterController> target_;
  float nextLook_ = 0.f;
  glm::vec3 routeEnd_{0.f};
  bool routeChosen_ = false, routeDone_ = false, wasDead_ = false;
  pilot_sight::NearestInSight sight_;
};
