#include <gtest/gtest.h>

#include "TouchDriver.h"
#include "combat/JoyStickTouchManager.h"
#include "engine/Engine.h"
#include "frontend/SettingsMainMenu.h"
#include "support/UserRigArena.h"

namespace {

// The pilots' view drag against the real touch controls: a turn asked for gives about that
// turn whatever the player's look sensitivity.
class TouchDriverDrag : public testing_support::UserRigArena,
                        public testing::WithParamInterface<int> {
 protected:
  float Yaw() const { return TouchDriver::Wrap(holder->eulerAngles().y); }
};

TEST_P(TouchDriverDrag, ATurnFollowsTheErrorAtTheLookSensitivity) {
  {
    SettingsMainMenu::SENSITIVITY = GetParam();
    Build();
    Settle();
    TouchDriver driver;
    const float wanted = 30.f;
    // The first call puts the finger down; each later one drags by half the error left,
    // at most 6 degrees a frame.
    driver.Turn(wanted - Yaw(), 0.f);
    RunFrames(1);
    const float before = Yaw();
    driver.Turn(wanted - before, 0.f);
    RunFrames(1);
    EXPECT_NEAR(Yaw() - before, 6.f, 1.f);
    for (int frame = 0; frame < 60; ++frame) {
      driver.Turn(wanted - Yaw(), 0.f);
      RunFrames(1);
    }
    EXPECT_NEAR(Yaw(), wanted, 1.f);
    driver.Release();
    RunFrames(1);
  }
}

// The slider's ends, the middle and the shipped default.
INSTANTIATE_TEST_SUITE_P(Sensitivities, TouchDriverDrag, testing::Values(20, 50, 180, 400));

}  // namespace
