#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// A value over time: keys with their in and out slopes, joined by cubic Hermite segments and
// held at the first and last key's value outside them. No keys read as 0.
class AnimationCurve {
 public:
  struct Key {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;
  };

  std::vector<Key> keys;

  AnimationCurve() = default;
  // Keys are sorted by time.
  explicit AnimationCurve(std::vector<Key> k);
  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // `[{"time": t, "value": v, "inTangent": a, "outTangent": b}, ...]`; the tangents default
  // to 0. False (with `error` set and the curve untouched) for anything else.
  static bool FromJson(const nlohmann::json& j, AnimationCurve& out, std::string& error);

  float Evaluate(float time) const;
};

}  // namespace engine
