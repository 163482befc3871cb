#include "TouchDriver.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "combat/JoyStickTouchManager.h"
#include "engine/Engine.h"
#include "engine/input/InputDriver.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr int kStickFinger = 0;
constexpr int kDragFinger = 1;
constexpr int kShootFinger = 2;
constexpr int kSlideFinger = 3;
// A swipe runs from the drag start to here, this far a frame.
constexpr float kSwipeEndX = 1750.f;
constexpr float kSwipeStep = 40.f;
// Where a drag starts: no control lies there.
constexpr glm::vec2 kDragStart{1000.f, 700.f};
constexpr float kDragReach = 350.f;
// The game's drag: the anchor follows the finger by this share a frame, and a finger offset of
// d screen units turns the view by d^1.35 x the drag speed in degrees. Without a touch manager
// to read, a unit is a pixel and the speed that of the middle sensitivity.
constexpr float kAnchorFollow = 0.35f;
constexpr float kFallbackDragSpeed = 80.f / 7500.f;
constexpr float kDragExponent = 1.35f;
constexpr float kMaxTurnPerFrame = 6.f;
// The walk: joystick held while the next corner is this close to straight ahead (degrees).
constexpr float kWalkCone = 30.f;
// Less headway than kHeadway metres in kCaughtTime seconds means the body is caught on an edge;
// for kDetourTime seconds it then makes for the path's nearest corner beyond kNearCorner.
constexpr float kHeadway = 0.3f;
constexpr float kCaughtTime = 1.f;
constexpr float kNearCorner = 0.2f;
constexpr float kDetourTime = 1.f;
// A kept path is planned again when the goal has moved this far, the body is this far off the
// leg it walks (flat metres), or this many seconds have passed.
constexpr float kGoalMoved = 1.f;
constexpr float kOffLeg = 1.f;
constexpr float kReplanTime = 1.f;
constexpr float kCornerReached = 1.f;

glm::vec2 Flat(const glm::vec3& v) {
  return {v.x, v.z};
}

// Flat distance from p to the segment a-b.
float DistanceToLeg(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b) {
  const glm::vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 0.f ? std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
  return glm::distance(p, a + t * ab);
}

// The drag as the game turns it now: degrees per shaped unit (from the player's sensitivity)
// and screen units per pixel on each axis.
struct DragScale {
  float degreesPerUnit;
  glm::vec2 unitsPerPixel;
};

DragScale LiveDrag() {
  if (JoyStickTouchManager* touch = JoyStickTouchManager::GetInstance();
      touch && touch->DragSpeed > 0.f && touch->_screenPositionInverse.x > 0.f &&
      touch->_screenPositionInverse.y > 0.f)
    return {touch->DragSpeed, touch->_screenPositionInverse};
  return {kFallbackDragSpeed, glm::vec2(1.f)};
}

glm::vec2 CentreOf(std::string_view name) {
  engine::GameObject* g = engine::GameObject::Find(name);
  auto* rect = g ? g->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return glm::vec2(-1.f);
  auto c = rect->GetWorldCorners();
  return {(c[0].x + c[2].x) / 2.f, (c[0].y + c[2].y) / 2.f};
}

glm::vec2 SizeOf(std::string_view name) {
  engine::GameObject* g = engine::GameObject::Find(name);
  auto* rect = g ? g->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return glm::vec2(0.f);
  auto c = rect->GetWorldCorners();
  return {c[2].x - c[0].x, c[2].y - c[0].y};
}
}  // namespace

float TouchDriver::Wrap(float degrees) {
  while (degrees > 180.f) degrees -= 360.f;
  while (degrees < -180.f) degrees += 360.f;
  return degrees;
}

glm::vec2 TouchDriver::Angles(const glm::vec3& d) {
  const float yaw = glm::degrees(std::atan2(d.x, d.z));
  const float flat = std::sqrt(d.x * d.x + d.z * d.z);
  const float pitch = -glm::degrees(std::atan2(d.y, flat));
  return {pitch, yaw};
}

glm::vec3 TouchDriver::Waypoint(const glm::vec3& from, const glm::vec3& to, float beyond) {
  // Scratch kept from call to call: a walk asks every frame, and its corners keep their storage.
  static engine::NavMeshPath path;
  if (!engine::NavMesh::CalculatePath(from, to, engine::NavMesh::AllAreas, path)) return to;
  for (const glm::vec3& corner : path.corners)
    if (glm::distance(glm::vec2(corner.x, corner.z), glm::vec2(from.x, from.z)) > beyond)
      return corner;
  return to;
}

glm::vec3 TouchDriver::NextCorner(const glm::vec3& feet, const glm::vec3& goal) {
  const float now = engine::Time::time;
  const std::vector<glm::vec3>& corners = route_.corners;
  auto passReached = [&] {
    while (nextCorner_ < corners.size() &&
           glm::distance(Flat(corners[nextCorner_]), Flat(feet)) <= kCornerReached)
      ++nextCorner_;
  };
  bool keep = routeKept_ && engine::NavMesh::MeshesStamp() == routeMeshes_ &&
              glm::distance(goal, routeGoal_) <= kGoalMoved &&
              // A clock that went back (a restart) counts as late.
              now >= plannedAt_ && now - plannedAt_ <= kReplanTime;
  if (keep) {
    passReached();
    keep = nextCorner_ == corners.size() ||
           DistanceToLeg(Flat(feet), Flat(corners[nextCorner_ > 0 ? nextCorner_ - 1 : 0]),
                         Flat(corners[nextCorner_])) <= kOffLeg;
  }
  if (!keep) {
    ++plans_;
    routeKept_ = engine::NavMesh::CalculatePath(feet, goal, engine::NavMesh::AllAreas, route_);
    routeGoal_ = goal;
    routeMeshes_ = engine::NavMesh::MeshesStamp();
    plannedAt_ = now;
    nextCorner_ = 0;
    if (!routeKept_) return goal;
    passReached();
  }
  return nextCorner_ < corners.size() ? corners[nextCorner_] : goal;
}

void TouchDriver::WalkTo(const glm::vec3& feet, const glm::vec2& facing, const glm::vec3& goal) {
  const float now = engine::Time::time;
  const bool headway =
      glm::distance(glm::vec2(feet.x, feet.z), glm::vec2(headwayAt_.x, headwayAt_.z)) > kHeadway;
  // Standing to turn is no lack of headway.
  if (!stickDown_ || headway) {
    headwayAt_ = feet;
    headwayTime_ = now;
  } else if (now - headwayTime_ > kCaughtTime) {
    detourUntil_ = now + kDetourTime;
    headwayAt_ = feet;
    headwayTime_ = now;
  }
  // Caught: the way chosen does not serve, so each frame asks afresh until the detour is over.
  const bool detour = now < detourUntil_;
  if (detour) routeKept_ = false;
  const glm::vec3 next = detour ? Waypoint(feet, goal, kNearCorner) : NextCorner(feet, goal);
  const float yawError = Wrap(Angles(next - feet).y - facing.y);
  Turn(yawError, -facing.x);
  Walk(std::abs(yawError) < kWalkCone);
}

void TouchDriver::Release() {
  if (stickDown_) engine::InputDriver::EndTouch(kStickFinger);
  if (dragDown_) engine::InputDriver::EndTouch(kDragFinger);
  if (shootDown_) engine::InputDriver::EndTouch(kShootFinger);
  if (slideStep_ > 0) engine::InputDriver::EndTouch(kSlideFinger);
  stickDown_ = dragDown_ = shootDown_ = false;
  slideStep_ = 0;
}

void TouchDriver::RestartDrag() {
  if (dragDown_) {
    engine::InputDriver::EndTouch(kDragFinger);
    dragDown_ = false;
    return;
  }
  engine::InputDriver::BeginTouch(kDragFinger, kDragStart);
  dragFinger_ = dragAnchor_ = kDragStart;
  dragDown_ = true;
}

void TouchDriver::Swipe() {
  if (!dragDown_ || dragFinger_.x >= kSwipeEndX) {
    RestartDrag();
    return;
  }
  dragFinger_.x += kSwipeStep;
  dragAnchor_ = dragFinger_;
  engine::InputDriver::MoveTouch(kDragFinger, dragFinger_);
}

bool TouchDriver::SlideUp(const char* slider) {
  const glm::vec2 centre = CentreOf(slider);
  switch (slideStep_) {
    case 0:
      // Near its top end, so the touch itself barely moves the value back.
      engine::InputDriver::BeginTouch(kSlideFinger,
                                      centre + glm::vec2(0.f, 0.45f * SizeOf(slider).y));
      slideStep_ = 1;
      return false;
    case 1:
      // Well past the top: the value clamps at its maximum.
      engine::InputDriver::MoveTouch(kSlideFinger, centre + glm::vec2(0.f, SizeOf(slider).y));
      slideStep_ = 2;
      return false;
    default:
      engine::InputDriver::EndTouch(kSlideFinger);
      slideStep_ = 0;
      return true;
  }
}

void TouchDriver::Turn(float yawError, float pitchError) {
  if (!dragDown_ || glm::distance(dragFinger_, kDragStart) > kDragReach) {
    RestartDrag();
    return;
  }
  const DragScale drag = LiveDrag();
  auto offsetFor = [&drag](float degrees, float unitsPerPixel) {
    const float wanted = std::clamp(degrees * 0.5f, -kMaxTurnPerFrame, kMaxTurnPerFrame);
    const float units = std::pow(std::abs(wanted) / drag.degreesPerUnit, 1.f / kDragExponent);
    const float pixels = units / unitsPerPixel;
    return wanted < 0.f ? -pixels : pixels;
  };
  dragFinger_ = dragAnchor_ + glm::vec2(offsetFor(yawError, drag.unitsPerPixel.x),
                                        -offsetFor(pitchError, drag.unitsPerPixel.y));
  engine::InputDriver::MoveTouch(kDragFinger, dragFinger_);
  dragAnchor_ += (dragFinger_ - dragAnchor_) * kAnchorFollow;
}

void TouchDriver::Walk(bool forward) {
  if (!forward) {
    if (stickDown_) engine::InputDriver::EndTouch(kStickFinger);
    stickDown_ = false;
    return;
  }
  const glm::vec2 pad = CentreOf("JoyPad");
  if (!stickDown_) {
    engine::InputDriver::BeginTouch(kStickFinger, pad);
    stickDown_ = true;
    return;
  }
  engine::InputDriver::MoveTouch(kStickFinger, pad + glm::vec2(0.f, 0.45f * SizeOf("JoyPad").y));
}

void TouchDriver::Shoot(bool hold) {
  if (hold && !shootDown_) {
    engine::InputDriver::BeginTouch(kShootFinger, CentreOf("ShootButton"));
    shootDown_ = true;
  } else if (!hold && shootDown_) {
    engine::InputDriver::EndTouch(kShootFinger);
    shootDown_ = false;
  }
}
