/*
 * Stores keys sorted by time and evaluates a smooth cubic between neighbours, holding the end
 * values outside their range. Both builders, Linear and FromJson, go through the sorting
 * constructor, because Evaluate finds its segment by binary search.
 */
#include "engine/presentation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Key> k) : keys(std::move(k)) {
  // Stable, so keys sharing a time keep their given order, which decides the value after a jump.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero, so the slope falls back to 0.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.f;
  return AnimationCurve({{t0, v0, 0.f, slope}, {t1, v1, slope, 0.f}});
}

bool AnimationCurve::FromJson(const nlohmann::json& j, AnimationCurve& out, std::string& error) {
  if (!j.is_array() || j.empty()) {
    error = "a curve is a non-empty list of keys";
    return false;
  }
  // Keys are collected here first, so `out` is untouched on failure. Missing tangents keep the Key
  // defaults.
  std::vector<Key> read;
  for (std::size_t i = 0; i < j.size(); ++i) {
    const nlohmann::json& k = j[i];
    const std::string at = "key " + std::to_string(i);
    if (!k.is_object() || !k.contains("time") || !k.contains("value")) {
      error = at + " needs a time and a value";
      return false;
    }
    Key key;
    float* fields[] = {&key.time, &key.value, &key.inTangent, &key.outTangent};
    const char* names[] = {"time", "value", "inTangent", "outTangent"};
    for (int f = 0; f < 4; ++f) {
      if (!k.contains(names[f])) continue;
      const nlohmann::json& v = k[names[f]];
      if (!v.is_number() || !std::isfinite(v.get<double>())) {
        error = at + " " + names[f] + " is not a finite number";
        return false;
      }
      *fields[f] = v.get<float>();
    }
    read.push_back(key);
  }
  out = AnimationCurve(std::move(read));
  return true;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.f;
  // NaN is tested explicitly because it fails every comparison. Past these two guards, time lies
  // strictly between the first and last key, so both neighbours below exist.
  if (std::isnan(time) || time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The segment whose end is the first key past `time`.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Key& k) { return t < k.time; });
  const Key& a = *(next - 1);
  const Key& b = *next;
  const float span = b.time - a.time;
  if (span <= 0.f) return b.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2.f * s3 - 3.f * s2 + 1.f;
  const float h10 = s3 - 2.f * s2 + s;
  const float h01 = -2.f * s3 + 3.f * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time, so they are multiplied by the span. For Linear(0, 0, 2,
  // 4) at 0.5, s is 0.25 and the terms are 0 + 0.5625 + 0.625 - 0.1875 = 1, as on the straight
  // line.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
