#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Maths helpers with the engine's conventions fixed: left-handed, y up, z forward, x right,
// angles in degrees, Euler order Z then X then Y, Euler angles read back in [0, 360).
namespace engine {

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;
inline constexpr float Epsilon = 1.17549435e-38f;
inline constexpr float Infinity = INFINITY;

inline float Clamp(float v, float lo, float hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}
inline int Clamp(int v, int lo, int hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v) {
  return Clamp(v, 0.f, 1.f);
}
inline float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float v) {
  return a != b ? Clamp01((v - a) / (b - a)) : 0.f;
}
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
// Shortest difference between two angles, in (-180, 180].
inline float DeltaAngle(float current, float target) {
  float d = std::fmod(target - current, 360.f);
  if (d < 0) d += 360.f;
  if (d > 180.f) d -= 360.f;
  return d;
}
inline float LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}
inline float Repeat(float t, float length) {
  return Clamp(t - std::floor(t / length) * length, 0.f, length);
}
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.f);
  return length - std::fabs(t - length);
}
inline float Sign(float v) {
  return v >= 0.f ? 1.f : -1.f;
}
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-37f);
}
inline int RoundToInt(float v) {
  return static_cast<int>(std::nearbyint(v));
}
inline int FloorToInt(float v) {
  return static_cast<int>(std::floor(v));
}
inline int CeilToInt(float v) {
  return static_cast<int>(std::ceil(v));
}
// Critically damped spring towards a target; `velocity` carries state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);
}  // namespace Mathf

namespace Vector3 {
inline constexpr glm::vec3 zero{0.f, 0.f, 0.f};
inline constexpr glm::vec3 one{1.f, 1.f, 1.f};
inline constexpr glm::vec3 up{0.f, 1.f, 0.f};
inline constexpr glm::vec3 down{0.f, -1.f, 0.f};
inline constexpr glm::vec3 forward{0.f, 0.f, 1.f};
inline constexpr glm::vec3 back{0.f, 0.f, -1.f};
inline constexpr glm::vec3 right{1.f, 0.f, 0.f};
inline constexpr glm::vec3 left{-1.f, 0.f, 0.f};

inline float Distance(const glm::vec3& a, const glm::vec3& b) {
  return glm::length(a - b);
}
inline float Magnitude(const glm::vec3& v) {
  return glm::length(v);
}
inline float SqrMagnitude(const glm::vec3& v) {
  return glm::dot(v, v);
}
// Zero for a (near) zero vector, as a mainstream engine does.
inline glm::vec3 Normalize(const glm::vec3& v) {
  float m = glm::length(v);
  return m > 1e-5f ? v / m : zero;
}
inline glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
  return a + (b - a) * Mathf::Clamp01(t);
}
inline glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
  glm::vec3 d = target - current;
  float m = glm::length(d);
  if (m <= maxDelta || m == 0.f) return target;
  return current + d / m * maxDelta;
}
inline glm::vec3 ClampMagnitude(const glm::vec3& v, float maxLength) {
  float m = glm::length(v);
  return m > maxLength && m > 0.f ? v / m * maxLength : v;
}
inline glm::vec3 ProjectOnPlane(const glm::vec3& v, const glm::vec3& normal) {
  float n2 = glm::dot(normal, normal);
  return n2 < 1e-12f ? v : v - normal * glm::dot(v, normal) / n2;
}
// Unsigned angle in degrees, 0..180.
float Angle(const glm::vec3& from, const glm::vec3& to);
// Angle from `from` to `to` about `axis`, signed by the left-hand rule (clockwise seen from the
// axis's tip is positive, as a y rotation turning z towards x is positive).
float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);
glm::vec3 RotateTowards(const glm::vec3& current, const glm::vec3& target, float maxRadians,
                        float maxMagnitude);
}  // namespace Vector3

namespace Quaternion {
inline const glm::quat identity{1.f, 0.f, 0.f, 0.f};
// Rotation by z, then x, then y degrees.
glm::quat Euler(float x, float y, float z);
inline glm::quat Euler(const glm::vec3& e) {
  return Euler(e.x, e.y, e.z);
}
// Euler angles of a rotation, each in [0, 360).
glm::vec3 EulerAngles(const glm::quat& q);
glm::quat AngleAxis(float degrees, const glm::vec3& axis);
// Forward along `forward`, up as close to `up` as possible; identity for a zero forward.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = Vector3::up);
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t);
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
float Angle(const glm::quat& a, const glm::quat& b);
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);
inline glm::quat Inverse(const glm::quat& q) {
  return glm::inverse(q);
}
}  // namespace Quaternion

}  // namespace engine
