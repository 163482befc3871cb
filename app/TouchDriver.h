#pragma once

#include <cstddef>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/navigation/NavMeshPath.h"

// The user's fingers on the touch controls: the joystick, the view drag and the shoot area,
// one finger each, moved as a player's would be.
class TouchDriver {
 public:
  // Drags the view by about half the error this frame (degrees), capped.
  void Turn(float yawError, float pitchError);
  // Holds the joystick forward, or lets it go.
  void Walk(bool forward);
  // Holds the shoot area, or lets it go.
  void Shoot(bool hold);
  bool Shooting() const { return shootDown_; }
  // Walks toward `goal` along the walkable path: turns toward its next corner (from `feet`,
  // with the view's {pitch, yaw} `facing`) and holds the joystick while nearly facing it. A body
  // caught on an edge (no headway for a while) makes for the path's nearest corner first.
  // As a player keeps to the way they chose, the path is planned again only when the goal has
  // moved, the body has left the leg it walks, the mesh changed, a while has passed, or the
  // body is caught.
  void WalkTo(const glm::vec3& feet, const glm::vec2& facing, const glm::vec3& goal);
  // Lifts every finger.
  void Release();
  // One long sideways stroke across the screen, a step a frame: the view drag a guide asks for.
  void Swipe();
  // Puts a finger on the named slider and pushes it past its far end (up), then lifts it: the
  // slider at its very maximum. True once the finger is lifted.
  bool SlideUp(const char* slider);

  // Yaw and pitch (degrees, left-handed, y up) of a direction, as {pitch, yaw}.
  static glm::vec2 Angles(const glm::vec3& d);
  static float Wrap(float degrees);
  // The next corner of the walkable path from `from` toward `to`, at least `beyond` metres away
  // (flat distance); `to` itself when none is, or when there is no path.
  static glm::vec3 Waypoint(const glm::vec3& from, const glm::vec3& to, float beyond = 1.f);
  // As Waypoint, along the path kept from an earlier call while it still serves (see WalkTo).
  glm::vec3 NextCorner(const glm::vec3& feet, const glm::vec3& goal);
  // How many times NextCorner planned a path.
  int Plans() const { return plans_; }

 private:
  // A drag finger whose stroke is spent is lifted; a lifted one goes down again at the start.
  void RestartDrag();
  bool stickDown_ = false, dragDown_ = false, shootDown_ = false;
  int slideStep_ = 0;
  glm::vec2 dragFinger_{0.f}, dragAnchor_{0.f};
  // Where and when the walk last made headway, and until when it makes for the nearest corner.
  glm::vec3 headwayAt_{0.f};
  float headwayTime_ = 0.f, detourUntil_ = -1.f;
  // The path being walked: its corners (the storage kept from plan to plan), the next one
  // to reach, and the goal, mesh and time it was planned for.
  engine::NavMeshPath route_;
  std::size_t nextCorner_ = 0;
  glm::vec3 routeGoal_{0.f};
  std::uint64_t routeMeshes_ = 0;
  float plannedAt_ = 0.f;
  bool routeKept_ = false;
  int plans_ = 0;
};
