#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

#include <glm/glm.hpp>

namespace engine {

// The one seeded random source (xorshift128). Tests seed it, or queue exact draws: each queued
// value is the result of the next draw of any kind, clamped into that draw's range.
class Random {
 public:
  static void InitState(std::uint32_t seed);
  // [min, max) for integers; (max, min] when max < min, so Range(359, 0) is 1..359; min when
  // max == min.
  static int Range(int min, int max);
  // [min, max] for floats.
  static float Range(float min, float max);
  // [0, 1].
  static float value();
  static glm::vec3 insideUnitSphere();
  static glm::vec2 insideUnitCircle();
  static glm::vec3 onUnitSphere();

  static void Queue(std::initializer_list<double> draws);
  static void ClearQueue();
  static std::size_t queued();

 private:
  static std::uint32_t Next();
  static float NextUnit();
};

}  // namespace engine
