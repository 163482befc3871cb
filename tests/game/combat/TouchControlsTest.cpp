/*
 * Feeds scripted touches to the user's rig and checks which role each finger gets (joystick,
 * shooting or view drag) and what that role does to the view, the body and the weapon. InputDriver
 * queues touch events, RunFrames lets the controls consume them, and the tests then read the
 * finger ids held by the touch manager along with the resulting yaw, input, position or shot
 * count. An id must go back to kNoFinger when its finger lifts or is cancelled, even if the lift
 * came during a pause. The last test covers recording and restoring button visibility, without any
 * touches.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "combat/ControlButtonsStateRecorder.h"
#include "combat/FPSController.h"
#include "combat/JoyStickTouchManager.h"
#include "combat/JoystickController.h"
#include "combat/MonsterController.h"
#include "combat/PlayerBoyController.h"
#include "combat/WeaponSwitch.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "support/UserRigArena.h"

namespace {

using engine::InputDriver;
using testing_support::UserRigArena;

constexpr glm::vec2 kFree{1000.f, 700.f};  // no control there: a view drag

class TouchControls : public UserRigArena {
 protected:
  // A rifle that fires on every frame it is asked to, with a magazine that never runs out here.
  void BuildWithRapidRifle() {
    Build([](GunCatalogueData& d) {
      d.Find("Scar")->fireRate = 0.f;
      d.Find("Scar")->projectilePoolSize = 1000;
    });
    Settle();
    loadout->SwitchToRifle();
    // Gives the switch to the rifle time to finish, so that shots can be counted frame by frame
    // from here on.
    RunSeconds(1.6f);
  }
  float Yaw() const { return holder->eulerAngles().y; }
  // Euler angles are read here as 0 to 360, so an upward look of 55 degrees comes back as 305.
  // Folding values above 180 gives -55, which lets limits be compared with a sign: up is negative.
  float Pitch() const {
    float p = holder->eulerAngles().x;
    return p > 180.f ? p - 360.f : p;
  }
  glm::vec2 Knob() const {
    return stick->JoystickImage->GetComponent<engine::RectTransform>()->anchoredPosition();
  }
  glm::vec2 PadSize() const { return stick->GetComponent<engine::RectTransform>()->rect().size(); }
};

TEST_F(TouchControls, DragTurnsTheViewByTheShapedPixelDistance) {
  Build();
  Settle();
  InputDriver::BeginTouch(3, kFree);
  RunFrames(1);
  EXPECT_EQ(touch->_screenDragFingerId, 3);
  InputDriver::MoveTouch(3, kFree + glm::vec2(108.f, 0.f));
  RunFrames(1);
  // d = 108 x 1000 / 1080 = 100; 100^1.35 x (50 + 30) / 7500 degrees.
  EXPECT_NEAR(Yaw(), std::pow(100.f, 1.35f) * 80.f / 7500.f, 0.01f);
  // The same value as a plain number: 100^1.35 is about 501.2, times 80 / 7500.
  EXPECT_NEAR(Yaw(), 5.346f, 0.01f);
  EXPECT_NEAR(Pitch(), 0.f, 1e-3f);
  InputDriver::EndTouch(3);
  RunFrames(2);
  EXPECT_EQ(touch->_screenDragFingerId, JoyStickTouchManager::kNoFinger);

  // Through a scope the look speed takes the zoom factor.
  holder->SetEulerAngles(glm::vec3(0.f));
  // The view was turned back to zero first, so this yaw stands alone: 5.346 x 0.25 = 1.336.
  GameManager::IsUsingScope = true;
  touch->_sniperZoomSensitivity = 0.25f;
  InputDriver::BeginTouch(3, kFree);
  InputDriver::MoveTouch(3, kFree + glm::vec2(108.f, 0.f));
  RunFrames(2);
  EXPECT_NEAR(Yaw(), 1.336f, 0.01f);
}

// The drag anchor trails the finger by 35 % a frame, so a finger at rest stops the view.
TEST_F(TouchControls, DragAnchorClosesTheGapGeometrically) {
  Build();
  Settle();
  InputDriver::BeginTouch(3, kFree);
  InputDriver::MoveTouch(3, kFree + glm::vec2(100.f, 0.f));
  // One frame for the landing and one for the move. The anchor has already closed in once by then,
  // so the first expected gap is 65, then 42.25, then about 27.5.
  RunFrames(2);
  float gap = 100.f;
  for (int n = 1; n <= 6; ++n) {
    gap *= 0.65f;
    // Checked before the next frame runs, so pass n sees the gap after n steps.
    EXPECT_NEAR(touch->NewDraggingPosition.x - touch->_initPosition.x, gap, 1e-3f) << n;
    RunFrames(1);
  }
}

TEST_F(TouchControls, CampaignSniperViewStopsAtItsLimits) {
  GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  LevelDesigner::CurrentLevelType = "SniperMode";
  Build();
  Settle();
  touch->_isScreenDragable = true;
  InputDriver::BeginTouch(2, {900.f, 300.f});
  RunFrames(1);
  EXPECT_EQ(touch->_screenDragFingerId, 2) << "no joystick in this level: the pad area drags";
  // Sweeps of 40 x 30 pixels a frame: up and right once, then down and left twice.
  auto sweep = [this](int finger, glm::vec2 from, glm::vec2 step) {
    // The start point is a copy that the loop advances, so each move is one step beyond the last.
    // 24 steps cover 960 x 720 pixels, from (900, 300) to (1860, 1020), where the return sweeps
    // begin. The 40 frames outlast the 26 queued events even at one event a frame.
    InputDriver::BeginTouch(finger, from);
    for (int frame = 0; frame < 24; ++frame) InputDriver::MoveTouch(finger, from += step);
    InputDriver::EndTouch(finger);
    RunFrames(40);
  };
  InputDriver::EndTouch(2);
  RunFrames(2);
  sweep(2, {900.f, 300.f}, {40.f, 30.f});
  EXPECT_NEAR(Yaw(), 90.f, 1e-3f);
  EXPECT_NEAR(Pitch(), -55.f, 1e-3f);
  // Going from +90 to -90 is twice the way from the centre to a limit, so one return sweep is not
  // relied on to reach the far stops.
  sweep(2, {1860.f, 1020.f}, {-40.f, -30.f});
  sweep(2, {1860.f, 1020.f}, {-40.f, -30.f});
  EXPECT_NEAR(Yaw(), 270.f, 1e-3f);  // -90
  EXPECT_NEAR(Pitch(), 55.f, 1e-3f);
}

TEST_F(TouchControls, PadReadsTheThumbFromItsCentre) {
  Build();
  Settle();
  glm::vec2 rest = CentreOf("JoyPad");
  // Off centre on purpose: if the pad stayed where it was, this landing alone would give a
  // non-zero input.
  glm::vec2 land = rest + glm::vec2(-60.f, 40.f);
  InputDriver::BeginTouch(0, land);
  RunFrames(1);
  EXPECT_EQ(touch->_joystickFingerId, 0);
  EXPECT_NEAR(glm::distance(CentreOf("JoyPad"), land), 0.f, 0.01f)
      << "the pad comes under the thumb";
  EXPECT_NEAR(glm::length(stick->GetInput()), 0.f, 1e-4f);
  glm::vec2 size = PadSize();
  // Half the pad's width from its new centre is its edge, where the input reaches 1 and the knob
  // sits a third of the width out.
  InputDriver::MoveTouch(0, land + glm::vec2(0.5f * size.x, 0.f));
  RunFrames(1);
  // Held still at the edge: the same full input and knob place on every frame.
  for (int frame = 0; frame < 10; ++frame) {
    EXPECT_NEAR(stick->GetInput().x, 1.f, 1e-4f) << frame;
    EXPECT_NEAR(stick->GetInput().y, 0.f, 1e-4f) << frame;
    EXPECT_NEAR(Knob().x, size.x / 3.f, 1e-3f) << frame;
    RunFrames(1);
  }
  InputDriver::EndTouch(0);
  RunFrames(1);
  EXPECT_EQ(stick->GetInput(), glm::vec2(0.f));
  EXPECT_EQ(Knob(), glm::vec2(0.f));
  EXPECT_NEAR(glm::distance(CentreOf("JoyPad"), rest), 0.f, 0.01f);
  EXPECT_EQ(touch->_joystickFingerId, JoyStickTouchManager::kNoFinger);
}

TEST_F(TouchControls, ReservedAreasKeepTheirTouches) {
  BuildWithRapidRifle();
  int fired = soldier->TotalBulletsFired;
  InputDriver::BeginTouch(0, CentreOf("GrenadeThrowButton"));
  // Held together with the grenade button, the shoot area gives its finger no firing role,
  // although a lone finger there does fire in the tests below.
  InputDriver::BeginTouch(1, CentreOf("ShootButton"));
  RunFrames(5);
  EXPECT_EQ(soldier->TotalBulletsFired, fired);
  EXPECT_EQ(touch->_shootingFingerId, JoyStickTouchManager::kNoFinger);
  EXPECT_EQ(touch->_screenDragFingerId, JoyStickTouchManager::kNoFinger);
  InputDriver::EndTouch(0);
  InputDriver::EndTouch(1);
  RunFrames(2);

  // Not movable: the pad area turns the view instead.
  touch->SetPlayerMovable(false);
  InputDriver::BeginTouch(4, CentreOf("JoyPad"));
  RunFrames(1);
  EXPECT_EQ(touch->_screenDragFingerId, 4);
  EXPECT_EQ(touch->_joystickFingerId, JoyStickTouchManager::kNoFinger);
  EXPECT_FALSE(body->IsPlayerWalking);
}

TEST_F(TouchControls, JoystickAndShootAreaTogetherWalkAndFireEveryFrame) {
  BuildWithRapidRifle();
  glm::vec3 from = BodyPosition();
  int fired = soldier->TotalBulletsFired;
  glm::vec2 pad = CentreOf("JoyPad");
  InputDriver::BeginTouch(0, pad);
  // A whole pad height, well past the edge, for a full push forward. Two frames let both the
  // landing and the move arrive before the second finger comes down.
  InputDriver::MoveTouch(0, pad + glm::vec2(0.f, PadSize().y));
  RunFrames(2);
  InputDriver::BeginTouch(1, CentreOf("ShootButton"));
  RunFrames(25);
  // With a fire rate of 0 the rifle fires once per frame, so 25 frames must give exactly 25 shots
  // even while walking.
  EXPECT_EQ(soldier->TotalBulletsFired - fired, 25);
  // 25 frames of 0.02 s at speed 6 make 3 units, scaled by the weapon's weight; the factor 0.9
  // leaves some slack.
  EXPECT_GT(BodyPosition().z - from.z, 25 * 0.02f * 6.f * body->_weaponWeight * 0.9f);
}

// A lift missed while paused must not leave its role to the next finger of that id.
TEST_F(TouchControls, ALiftMissedDuringAPauseEndsItsRole) {
  BuildWithRapidRifle();
  InputDriver::BeginTouch(0, CentreOf("ShootButton"));
  RunFrames(3);
  ASSERT_EQ(touch->_shootingFingerId, 0);
  // With time stopped the controls do not act on the lift, so the shooting role is still tied to
  // id 0 when play resumes.
  engine::Time::timeScale = 0.f;
  InputDriver::EndTouch(0);
  RunFrames(3);
  engine::Time::timeScale = 1.f;
  int fired = soldier->TotalBulletsFired;
  glm::vec3 from = BodyPosition();
  glm::vec2 pad = CentreOf("JoyPad");
  // The same id lands on the pad. If the old role survived, this finger would fire instead of
  // walk.
  InputDriver::BeginTouch(0, pad);
  InputDriver::MoveTouch(0, pad + glm::vec2(0.f, PadSize().y));
  RunFrames(15);
  EXPECT_EQ(soldier->TotalBulletsFired, fired) << "walking does not fire";
  EXPECT_GT(glm::distance(BodyPosition(), from), 0.5f);

  // A cancelled joystick finger lets go like a lift.
  InputDriver::CancelTouch(0);
  RunFrames(2);
  EXPECT_EQ(stick->GetInput(), glm::vec2(0.f));
  EXPECT_EQ(touch->_joystickFingerId, JoyStickTouchManager::kNoFinger);
  // Measured afresh after the cancel, so that only movement from here on counts.
  from = BodyPosition();
  RunFrames(10);
  EXPECT_NEAR(glm::distance(BodyPosition(), from), 0.f, 1e-3f);
}

TEST_F(TouchControls, NoTouchAfterAPauseReleasesTheJoystick) {
  Build();
  Settle();
  glm::vec2 pad = CentreOf("JoyPad");
  InputDriver::BeginTouch(0, pad);
  InputDriver::MoveTouch(0, pad + glm::vec2(PadSize().x, 0.f));
  RunFrames(5);
  ASSERT_GT(glm::length(stick->GetInput()), 0.9f);
  engine::Time::timeScale = 0.f;
  // Unlike the test above, no finger comes down afterwards, so the release has to follow from the
  // absence of touches, within one frame of resuming.
  InputDriver::EndTouch(0);
  RunFrames(2);
  engine::Time::timeScale = 1.f;
  RunFrames(1);
  EXPECT_EQ(stick->GetInput(), glm::vec2(0.f));
  glm::vec3 from = BodyPosition();
  RunFrames(10);
  EXPECT_NEAR(glm::distance(BodyPosition(), from), 0.f, 1e-3f);
}

TEST_F(TouchControls, RecorderRestoresExactlyItsRecord) {
  Build();
  Settle();
  auto* recorder = ControlButtonsStateRecorder::GetInstance();
  ASSERT_NE(recorder, nullptr);
  ASSERT_GE(recorder->ButtonsList.size(), 4u);
  // A known mix of on and off, so that a restore that sets every button alike cannot pass.
  recorder->ButtonsList[0]->SetActive(true);
  recorder->ButtonsList[1]->SetActive(false);
  recorder->ButtonsList[2]->SetActive(true);
  recorder->RecordState();
  // Copied before the restore, so the comparison uses what was recorded whatever happens to the
  // recorder's own list.
  std::vector<bool> recorded = recorder->_states;
  // Every button is flipped, so each one has to be changed back for the test to pass.
  for (auto& b : recorder->ButtonsList) b->SetActive(!b->activeSelf());
  engine::GameObject* later = engine::GameObject::Create("LaterButton");
  later->SetActive(false);
  // The list is now one longer than the record, and the restore has to stop at the record's end.
  recorder->ButtonsList.emplace_back(later);
  recorder->RestoreButtonsState();
  for (std::size_t i = 0; i < recorded.size(); ++i)
    EXPECT_EQ(recorder->ButtonsList[i]->activeSelf(), recorded[i]) << i;
  EXPECT_FALSE(later->activeSelf()) << "beyond the record: left alone";
}

}  // namespace
