/*
 * Samples two independent key lists, one for colour and one for alpha, and joins the results into
 * one Color. SetKeys puts both lists in time order, and Sample relies on that order for its end
 * checks and its search.
 */
#include "engine/presentation/Gradient.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, Value none, Get get) {
  if (keys.empty()) return none;
  if (t <= keys.front().time) return get(keys.front());
  if (t >= keys.back().time) return get(keys.back());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t > keys[i].time) continue;
    float span = keys[i].time - keys[i - 1].time;
    // With keys at 0.2 and 0.6, t = 0.3 gives f = 0.25.
    float f = span > 0.f ? (t - keys[i - 1].time) / span : 1.f;
    return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * f;
  }
  return get(keys.back());
}
}  // namespace

void Gradient::SetKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas) {
  auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
  // Stable, so keys sharing a time keep the order given and form a hard step: at that time the
  // first one is read, just after it the last.
  std::stable_sort(colors.begin(), colors.end(), byTime);
  std::stable_sort(alphas.begin(), alphas.end(), byTime);
  colorKeys = std::move(colors);
  alphaKeys = std::move(alphas);
}

Color Gradient::Evaluate(float time) const {
  float t = std::isfinite(time) ? std::clamp(time, 0.f, 1.f) : 0.f;
  Color c = Sample(colorKeys, t, Color::white(), [](const ColorKey& k) { return k.color; });
  c.a = Sample(alphaKeys, t, 1.f, [](const AlphaKey& k) { return k.alpha; });
  return c;
}

}  // namespace engine
