/*
 * Checks the local vibration motor, which keeps time instead of driving hardware, and the double
 * that records requests. A buzz starts with Vibrate and ends when real time passes its length or
 * Cancel is called. Two records are kept apart: events holds every request, while vibrations
 * counts the buzzes.
 */
#include <memory>
#include <vector>

#include "platform/LocalVibration.h"
#include "platform/testing/VibrationDouble.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class LocalVibrationTest : public testing_support::EngineFixture {
 protected:
  LocalVibration motor;
};

TEST_F(LocalVibrationTest, BuzzLastsItsDurationOnTheRealClockEvenWhenPaused) {
  engine::Time::timeScale = 0.f;
  motor.Vibrate(15);
  EXPECT_TRUE(motor.isVibrating());
  // Frames of 5 ms are fine enough to look on both sides of the 15 ms end: at 10 ms it still runs,
  // at 20 ms it is over.
  RunRealSeconds(0.01f, 0.005f);
  EXPECT_TRUE(motor.isVibrating());
  RunRealSeconds(0.01f, 0.005f);
  EXPECT_FALSE(motor.isVibrating());

  motor.Vibrate();
  // The default buzz has to end between 0.38 s and 0.42 s.
  RunRealSeconds(0.38f);
  EXPECT_TRUE(motor.isVibrating());
  RunRealSeconds(0.04f);
  EXPECT_FALSE(motor.isVibrating());
  EXPECT_EQ(motor.vibrations(), 2);
  ASSERT_EQ(motor.events().size(), 2u);
  EXPECT_EQ(motor.events()[0].kind, VibrationEvent::Kind::Duration);
  EXPECT_EQ(motor.events()[0].milliseconds, 15);
  EXPECT_EQ(motor.events()[1].kind, VibrationEvent::Kind::Default);
}

TEST_F(LocalVibrationTest, PatternsRepeatUntilCancelledAndBadPatternsBuzzNothing) {
  // Repeating from index 0 plays the whole pattern again, so after 5 s, or 20 rounds of 250 ms, it
  // is still going.
  motor.Vibrate(std::vector<std::int64_t>{0, 100, 50, 100}, 0);
  RunRealSeconds(5.f);
  EXPECT_TRUE(motor.isVibrating());
  motor.Cancel();
  EXPECT_FALSE(motor.isVibrating());

  motor.Vibrate(std::vector<std::int64_t>{0, 100, 50, 100}, -1);  // once: 250 ms
  RunRealSeconds(0.24f);
  EXPECT_TRUE(motor.isVibrating());
  RunRealSeconds(0.02f);
  EXPECT_FALSE(motor.isVibrating());

  const int before = motor.vibrations();
  // Three bad requests: an empty pattern, a repeat index of 2 in a pattern of two entries, and a
  // negative index other than -1, the value for playing once.
  motor.Vibrate(std::vector<std::int64_t>{}, -1);
  motor.Vibrate(std::vector<std::int64_t>{0, 100}, 2);
  motor.Vibrate(std::vector<std::int64_t>{0, 100}, -5);
  EXPECT_FALSE(motor.isVibrating());
  EXPECT_EQ(motor.vibrations(), before);
  // Two patterns, one cancel and three refused requests make 6.
  EXPECT_EQ(motor.events().size(), 6u);  // refused requests are still recorded

  motor.Vibrate(-40);  // a negative duration is no buzz, not a wrap-around
  EXPECT_FALSE(motor.isVibrating());
}

TEST(VibrationDouble, RecordsEveryFormAndThrowsWhenTold) {
  VibrationDouble motor;
  motor.Vibrate();
  motor.Vibrate(15);
  motor.Vibrate({0, 10}, -1);
  motor.Cancel();
  // Cancel is an event but not a vibration, hence 3 here and 4 below.
  EXPECT_EQ(motor.vibrations(), 3);
  ASSERT_EQ(motor.events().size(), 4u);
  EXPECT_EQ(motor.events()[1].milliseconds, 15);
  EXPECT_EQ(motor.events()[2].pattern, (std::vector<std::int64_t>{0, 10}));
  EXPECT_EQ(motor.events()[3].kind, VibrationEvent::Kind::Cancel);
  motor.throwOnVibrate = true;
  EXPECT_THROW(motor.Vibrate(15), std::runtime_error);
  // The call that threw is not counted.
  EXPECT_EQ(motor.vibrations(), 3);
}

}  // namespace
