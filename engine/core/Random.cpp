/*
 * Produces random numbers from one shared four-word xorshift state, with a queue of preset draws
 * in front of it. Both Range overloads take a queued value first, clamped into their bounds, and
 * turn to Next only when the queue is empty. The value and shape methods go through Range, so
 * preset draws steer them too.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/core/ProcessStatics.h"

namespace engine {

namespace {
struct State {
  std::uint32_t x, y, z, w;
  std::deque<double> queue;
};
State& state() {
  static State s{123456789u, 362436069u, 521288629u, 88675123u, {}};
  return s;
}
bool PopQueued(double& out) {
  auto& q = state().queue;
  if (q.empty()) return false;
  out = q.front();
  q.pop_front();
  return true;
}
const bool registered = ProcessStatics::Register([] {
  Random::InitState(0);
  Random::ClearQueue();
});
}  // namespace

void Random::InitState(std::uint32_t seed) {
  State& s = state();
  // Spread the seed over the four words the way a linear congruential step does.
  s.x = seed;
  s.y = s.x * 1812433253u + 1u;
  s.z = s.y * 1812433253u + 1u;
  s.w = s.z * 1812433253u + 1u;
  if ((s.x | s.y | s.z | s.w) == 0) s.w = 1;
}

std::uint32_t Random::Next() {
  State& s = state();
  std::uint32_t t = s.x ^ (s.x << 11);
  s.x = s.y;
  s.y = s.z;
  s.z = s.w;
  s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
  return s.w;
}

float Random::NextUnit() {
  // Keeps 23 bits and divides by 2^23 - 1, so both 0 and 1 can come out.
  return static_cast<float>((Next() & 0x7FFFFFu) / 8388607.0);
}

int Random::Range(int min, int max) {
  // Equal bounds use up neither a queued draw nor a generator step.
  if (max == min) return min;
  // Reversed bounds draw from (max, min]: the mirror of [min, max).
  if (max < min) {
    double q;
    if (PopQueued(q)) {
      int v = static_cast<int>(q);
      return v <= max ? max + 1 : (v > min ? min : v);
    }
    // Range(5, 2) draws 2 to 4 from Range(2, 5) and subtracts it from 7, giving 5 to 3.
    return min + max - Range(max, min);
  }
  double q;
  if (PopQueued(q)) {
    int v = static_cast<int>(q);
    return v < min ? min : (v >= max ? max - 1 : v);
  }
  // Widening first keeps max - min from overflowing int, as with INT_MIN and INT_MAX.
  std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
  double q;
  if (PopQueued(q)) {
    float v = static_cast<float>(q);
    float lo = std::fmin(min, max), hi = std::fmax(min, max);
    return v < lo ? lo : (v > hi ? hi : v);
  }
  return min + (max - min) * NextUnit();
}

float Random::value() {
  return Range(0.f, 1.f);
}

glm::vec3 Random::insideUnitSphere() {
  for (;;) {
    glm::vec3 p(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
    // Points in the cube's corners are thrown away to keep the spread even, so the number of draws
    // per call varies.
    if (glm::dot(p, p) <= 1.f) return p;
  }
}

glm::vec2 Random::insideUnitCircle() {
  for (;;) {
    glm::vec2 p(Range(-1.f, 1.f), Range(-1.f, 1.f));
    if (glm::dot(p, p) <= 1.f) return p;
  }
}

glm::vec3 Random::onUnitSphere() {
  for (;;) {
    glm::vec3 p = insideUnitSphere();
    float m = glm::length(p);
    // Dividing by a length near zero would give a poor direction or none, so such a point is drawn
    // again.
    if (m > 1e-3f) return p / m;
  }
}

void Random::Queue(std::initializer_list<double> draws) {
  for (double d : draws) state().queue.push_back(d);
}
void Random::ClearQueue() {
  state().queue.clear();
}
std::size_t Random::queued() {
  return state().queue.size();
}

}  // namespace engine
