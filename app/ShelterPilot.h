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

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

// Plays a shelter-demolish level to a win as a player would, through the touch controls and
// button presses by object name only; it reads the game's state to decide, never to act.
// Tent by tent, nearest first: shoot its guard, walk into the circle his death lights, and in
// the burn view press the fire button twice (the figure faces the tent); then on to the next.
class ShelterPilot {
 public:
  // Call once per frame, after the frame.
  void Step();
  // The buttons pressed so far, in order, for the report.
  const std::vector<std::string>& Presses() const { return buttons_.Presses(); }

 private:
  void PressButtons();
  void PressFire();
  bool Press(const char* name) { return buttons_.Press(name); }
  bool ShownFor(const char* name, float seconds) { return buttons_.ShownFor(name, seconds); }
  void Drive();
  // The index, among those made, of the tent to burn next: the one under way while it stands,
  // else the nearest standing one; -1 if none.
  int NextTent(const glm::vec3& feet);
  // What to shoot at now (a point on it), null when nothing is in sight.
  engine::GameObject* Target(const glm::vec3& eye, int tent, glm::vec3& aimPoint);
  // Where to walk when nothing is to be shot; false to stand.
  bool Goal(const glm::vec3& feet, int tent, glm::vec3& goal) const;

  TouchDriver touch_;
  float nextPressCheck_ = 0.f;
  ButtonPresser buttons_;
  EndScreenPresser endScreens_;
  engine::Ref<engine::Camera> camera_;
  engine::Ref<engine::GameObject> locked_;
  pilot_sight::NearestInSight sight_;
  // The circle of the burn view under way and the fire presses made in it.
  engine::Ref<engine::GameObject> burnCircle_;
  int firePresses_ = 0;
  int tent_ = -1;
};
