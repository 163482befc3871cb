/*
 * Works out the damped spring, vector angles and rotations behind the maths helpers. Vector and
 * quaternion turns share one pattern: measure the angle, divide the allowed step by it and Slerp
 * by that fraction. Angles passed in and out are in degrees, except the step of
 * Vector3::RotateTowards, which is in radians. Zero vectors get a fixed answer instead of a
 * division by zero.
 */
#include "engine/core/Math.h"

#include <glm/gtx/quaternion.hpp>

namespace engine {

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float deltaTime, float maxSpeed) {
  // The floor keeps omega finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.f / smoothTime;
  float x = omega * deltaTime;
  float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTarget = target;
  float maxChange = maxSpeed * smoothTime;
  // Limiting the gap caps the speed: maxSpeed 10 and smoothTime 0.5 let the spring see at most 5
  // units, and target is moved to match.
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // Both sides agree when the step has passed the target: going from 0 to 10, an output of 10.5 is
  // snapped to 10 and the velocity becomes 0.
  if ((originalTarget - current > 0.f) == (output > originalTarget)) {
    output = originalTarget;
    velocity = deltaTime > 0.f ? (output - originalTarget) / deltaTime : 0.f;
  }
  return output;
}

float Vector3::Angle(const glm::vec3& from, const glm::vec3& to) {
  float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denom < 1e-15f) return 0.f;
  // Rounding can push the cosine just past 1, where acos returns NaN.
  float c = Mathf::Clamp(glm::dot(from, to) / denom, -1.f, 1.f);
  return std::acos(c) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
  float angle = Angle(from, to);
  glm::vec3 c = glm::cross(from, to);
  // A zero cross product, as for opposite vectors, counts as positive.
  return glm::dot(axis, c) < 0.f ? -angle : angle;
}

glm::vec3 Vector3::RotateTowards(const glm::vec3& current, const glm::vec3& target,
                                 float maxRadians, float maxMagnitude) {
  float cm = glm::length(current), tm = glm::length(target);
  if (cm < 1e-6f || tm < 1e-6f) return MoveTowards(current, target, maxMagnitude);
  float angle = Angle(current, target) * Mathf::Deg2Rad;
  // Length and direction change separately, each under its own limit.
  float m = Mathf::MoveTowards(cm, tm, maxMagnitude);
  if (angle < 1e-6f) return target / tm * m;
  float t = std::min(1.f, maxRadians / angle);
  glm::quat q =
      Quaternion::Slerp(Quaternion::identity, Quaternion::FromToRotation(current, target), t);
  return glm::normalize(q * current) * m;
}

glm::quat Quaternion::Euler(float x, float y, float z) {
  glm::quat qx = glm::angleAxis(x * Mathf::Deg2Rad, glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(y * Mathf::Deg2Rad, glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(z * Mathf::Deg2Rad, glm::vec3(0, 0, 1));
  // The rightmost factor acts first, so this order turns by z, then x, then y; EulerAngles relies
  // on it.
  return glm::normalize(qy * qx * qz);
}

static float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.f);
  if (d < 0.f) d += 360.f;
  // Adding 360 to a tiny negative such as -1e-9 rounds to exactly 360, which must read as 0.
  if (d >= 360.f) d -= 360.f;
  return d;
}

glm::vec3 Quaternion::EulerAngles(const glm::quat& q) {
  // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  auto r = [&](int row, int col) { return m[col][row]; };
  float sx = Mathf::Clamp(-r(1, 2), -1.f, 1.f);
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(r(0, 2), r(2, 2));
    z = std::atan2(r(1, 0), r(1, 1));
  } else {
    // Looking straight up or down: roll folds into yaw.
    y = std::atan2(-r(2, 0), r(0, 0));
    z = 0.f;
  }
  return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

glm::quat Quaternion::AngleAxis(float degrees, const glm::vec3& axis) {
  glm::vec3 a = Vector3::Normalize(axis);
  if (a == Vector3::zero) return identity;
  return glm::angleAxis(degrees * Mathf::Deg2Rad, a);
}

glm::quat Quaternion::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
  glm::vec3 z = Vector3::Normalize(forward);
  if (z == Vector3::zero) return identity;
  glm::vec3 x = glm::cross(up, z);
  if (glm::dot(x, x) < 1e-12f) {
    // Forward parallel to up: pick any perpendicular right.
    x = glm::cross(std::fabs(z.y) < 0.99f ? Vector3::up : Vector3::forward, z);
  }
  x = glm::normalize(x);
  glm::vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::quat Quaternion::Slerp(const glm::quat& a, const glm::quat& b, float t) {
  return glm::normalize(glm::slerp(a, b, Mathf::Clamp01(t)));
}

glm::quat Quaternion::Lerp(const glm::quat& a, const glm::quat& b, float t) {
  t = Mathf::Clamp01(t);
  // A quaternion and its negative are the same rotation; flipping b when the dot is negative
  // blends along the shorter way.
  glm::quat bb = glm::dot(a, b) < 0.f ? -b : b;
  return glm::normalize(glm::quat(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t,
                                  a.y + (bb.y - a.y) * t, a.z + (bb.z - a.z) * t));
}

float Quaternion::Angle(const glm::quat& a, const glm::quat& b) {
  float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
  // The acos gives half the turn, hence the doubling. Turns under about 0.16 degrees read as 0,
  // and RotateTowards then returns its target.
  return d > 1.f - 1e-6f ? 0.f : std::acos(d) * 2.f * Mathf::Rad2Deg;
}

glm::quat Quaternion::RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.f) return to;
  // For rotations 90 degrees apart and maxDegrees 30, t is 1/3.
  return Slerp(from, to, std::min(1.f, maxDegrees / angle));
}

glm::quat Quaternion::FromToRotation(const glm::vec3& from, const glm::vec3& to) {
  glm::vec3 a = Vector3::Normalize(from), b = Vector3::Normalize(to);
  if (a == Vector3::zero || b == Vector3::zero) return identity;
  float d = glm::dot(a, b);
  if (d > 1.f - 1e-6f) return identity;
  if (d < -1.f + 1e-6f) {
    // Opposite directions have no single axis, so any perpendicular does; right fails when a lies
    // along x, and up then takes over.
    glm::vec3 axis = glm::cross(Vector3::right, a);
    if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(Vector3::up, a);
    return glm::angleAxis(Mathf::PI, glm::normalize(axis));
  }
  return glm::normalize(glm::rotation(a, b));
}

}  // namespace engine
