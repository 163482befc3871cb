/*
 * Checks AnimationCurve's evaluation against values worked out by hand, then its JSON reader
 * against good and malformed key lists. Both paths end in Evaluate, which shows what the keys
 * mean.
 */
#include "engine/presentation/AnimationCurve.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using engine::AnimationCurve;

TEST(AnimationCurve, HermiteBetweenKeysAndHeldOutsideThem) {
  // Flat tangents: a smooth step from 0 to 1 with its middle at 0.5.
  AnimationCurve step({{1.f, 1.f, 0.f, 0.f}, {0.f, 0.f, 0.f, 0.f}});
  // The keys were given as time 1, then time 0.
  EXPECT_FLOAT_EQ(step.keys.front().time, 0.f);  // sorted
  EXPECT_FLOAT_EQ(step.Evaluate(0.5f), 0.5f);
  // With s = 0.25 this is 0.1875 - 0.03125.
  EXPECT_FLOAT_EQ(step.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3
  EXPECT_FLOAT_EQ(step.Evaluate(-3.f), 0.f);
  EXPECT_FLOAT_EQ(step.Evaluate(7.f), 1.f);

  // Matching tangents make the segment a straight line.
  AnimationCurve line = AnimationCurve::Linear(0.f, 0.55f, 1.f, 1.f);
  for (float t : {0.f, 0.1f, 0.5f, 0.9f, 1.f})
    EXPECT_NEAR(line.Evaluate(t), 0.55f + 0.45f * t, 1e-6f) << t;

  // Tangents scale with the segment's length: slope 2 over a 2 s span from 0 to 4.
  AnimationCurve wide({{0.f, 0.f, 2.f, 2.f}, {2.f, 4.f, 2.f, 2.f}});
  // Here s is 0.25 and each tangent becomes 2 * 2 = 4: 0.625 from the end value plus 0.375 from
  // the tangents gives 1. Unscaled tangents would give 0.8125.
  EXPECT_NEAR(wide.Evaluate(0.5f), 1.f, 1e-6f);
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.f);
}

TEST(AnimationCurve, ReadsKeysFromJsonAndRefusesBadOnes) {
  AnimationCurve c;
  std::string error;
  ASSERT_TRUE(AnimationCurve::FromJson(nlohmann::json::parse(R"([
      {"time": 0, "value": 0.55, "outTangent": 0.45},
      {"time": 1, "value": 1, "inTangent": 0.45}])"),
                                       c, error));
  ASSERT_EQ(c.keys.size(), 2u);
  // A tangent left out of the JSON reads as 0.
  EXPECT_FLOAT_EQ(c.keys[0].inTangent, 0.f);
  EXPECT_NEAR(c.Evaluate(0.5f), 0.775f, 1e-6f);

  const char* bad[] = {R"({})",
                       R"([])",
                       R"([{"time": 0}])",
                       R"([{"time": "a", "value": 1}])",
                       R"([{"time": 0, "value": 1, "inTangent": null}])",
                       R"([3])"};
  for (const char* text : bad) {
    // A constant 2, so a refused parse that touched its output would show.
    AnimationCurve kept = AnimationCurve::Linear(0.f, 2.f, 1.f, 2.f);
    error.clear();
    EXPECT_FALSE(AnimationCurve::FromJson(nlohmann::json::parse(text), kept, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_FLOAT_EQ(kept.Evaluate(0.5f), 2.f) << text;
  }
}
