/*
 * Checks the gun model that turns by itself in the arsenal, follows a drag and fades the details
 * around it meanwhile. Mouse input is simulated, and a press counts as a drag only when it starts
 * inside the picture's rectangle, which a separate component holds. The tests compare the gun's
 * rotation before and after a known number of frames, so the helpers that change the input also
 * run exactly one frame.
 */
#include <glm/gtc/quaternion.hpp>

#include "combat/PointerWithinGunImageTest.h"
#include "engine/Engine.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "frontend/DetailsHiderDuringRotation.h"
#include "frontend/WeaponRotator3D.h"
#include "scenes/PanelWidgets.h"
#include "support/EngineFixture.h"

namespace {

// The arsenal's displayed gun, its picture's rectangle and the details that fade while it turns.
class WeaponRotator : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    LoadScene("Arsenal", [this](engine::Scene&) {
      engine::GameObject* canvas = engine::GameObject::Create("ArsenalCanvas");
      scenes::MakePanelCanvas(*canvas, 10);
      rect = scenes::MakeRect("GunRect", *canvas, {0.f, 0.f}, {400.f, 300.f});
      canvas->AddComponent<PointerWithinGunImageTest>()->GunRect = rect;
      // Published by hand, so that the scene's rotator finds the rectangle belonging to this
      // canvas.
      PointerWithinGunImageTest::_instance = canvas->GetComponent<PointerWithinGunImageTest>();
      engine::GameObject* details = engine::GameObject::Create("Details");
      group = details->AddComponent<engine::CanvasGroup>();
      details->AddComponent<DetailsHiderDuringRotation>()->ArsenalCanvasGroup = group;
      gun = engine::GameObject::Create("Gun");
      // A yaw of 40 differs from the default of -90, so the first test proves that the rotator
      // sets its own start.
      gun->transform()->SetLocalEulerAngles({0.f, 40.f, 0.f});
      gun->AddComponent<WeaponRotator3D>();
    });
    // Has to wait for the scene load, which creates the rectangle.
    centre = Centre();
  }
  void TearDown() override {
    // The input driver is static, so a button left down by a test that stopped early would still
    // be held in the next one.
    engine::InputDriver::ReleaseMouseButton(0);
    EngineFixture::TearDown();
  }

  glm::vec2 Centre() const {
    // Corners 0 and 2 lie diagonally opposite, so their mean is the middle.
    auto c = rect->GetWorldCorners();
    return {(c[0].x + c[2].x) / 2.f, (c[0].y + c[2].y) / 2.f};
  }
  // Degrees between the gun's local rotation and yaw `degrees` about its up axis.
  float OffYaw(float degrees) const {
    const glm::quat want = glm::quat(glm::radians(glm::vec3(0.f, degrees, 0.f)));
    // For unit quaternions the dot product is the cosine of half the angle between them. The
    // absolute value is needed because q and -q are the same rotation, and the limit of 1 keeps a
    // rounding excess from making acos return NaN.
    const float dot = std::abs(glm::dot(want, gun->transform()->localRotation()));
    return glm::degrees(2.f * std::acos(std::min(1.f, dot)));
  }
  void Press(glm::vec2 at) {
    engine::InputDriver::SetMousePosition(at);
    engine::InputDriver::PressMouseButton(0);
    RunFrames(1);
  }
  void Move(glm::vec2 at) {
    engine::InputDriver::SetMousePosition(at);
    RunFrames(1);
  }
  void Release() {
    engine::InputDriver::ReleaseMouseButton(0);
    RunFrames(1);
  }

  engine::RectTransform* rect = nullptr;
  engine::CanvasGroup* group = nullptr;
  engine::GameObject* gun = nullptr;
  glm::vec2 centre{0.f};
};

TEST_F(WeaponRotator, OpensAtItsDefaultRotationAndTurnsFifteenDegreesASecond) {
  // The scene's first frame turned it by one frame already.
  EXPECT_LT(OffYaw(-90.f + 15.f * kFrame), 0.01f);
  RunSeconds(1.f);
  EXPECT_LT(OffYaw(-90.f + 15.f * (1.f + kFrame)), 0.05f);
  // No frame runs between reopening and the check, so the yaw is exactly the default again, not
  // -75 and a bit.
  gun->SetActive(false);
  gun->SetActive(true);
  EXPECT_LT(OffYaw(-90.f), 0.01f);
}

TEST_F(WeaponRotator, ADragThatStartsOnTheGunTurnsItAndFadesTheDetailsUntilReleased) {
  Press(centre);
  const glm::quat pressed = gun->transform()->localRotation();
  // 100 px to the left in one frame: frame time x 100 x 15 degrees, to the right.
  Move(centre - glm::vec2(100.f, 0.f));
  // With frames of 0.02 s this is 0.02 x 100 x 15 = 30 degrees.
  const glm::quat want =
      pressed * glm::angleAxis(glm::radians(kFrame * 100.f * 15.f), glm::vec3(0.f, 1.f, 0.f));
  EXPECT_LT(glm::degrees(glm::angle(gun->transform()->localRotation() * glm::inverse(want))),
            0.05f);
  // Held still: no turn of its own while the finger holds it.
  const glm::quat held = gun->transform()->localRotation();
  // If the gun kept turning by itself, these 10 frames would add 3 degrees, far above the
  // tolerance.
  RunFrames(10);
  EXPECT_LT(glm::degrees(glm::angle(gun->transform()->localRotation() * glm::inverse(held))),
            0.01f);
  EXPECT_LT(group->alpha, 1.f);
  Release();
  // Gives the details time to fade back in; the next second then measures the gun's own turn
  // alone.
  RunSeconds(1.f);
  EXPECT_FLOAT_EQ(group->alpha, 1.f);
  const glm::quat released = gun->transform()->localRotation();
  RunSeconds(1.f);
  EXPECT_NEAR(glm::degrees(glm::angle(gun->transform()->localRotation() * glm::inverse(released))),
              15.f, 0.1f);
}

TEST_F(WeaponRotator, APressOffThePictureOrAHiddenPictureLeavesTheFingerOut) {
  // The picture is 400 wide, so 600 from its centre is well outside.
  Press(centre + glm::vec2(600.f, 0.f));
  const glm::quat before = gun->transform()->localRotation();
  Move(centre + glm::vec2(500.f, 0.f));
  // Only its own turn of one frame.
  EXPECT_NEAR(glm::degrees(glm::angle(gun->transform()->localRotation() * glm::inverse(before))),
              15.f * kFrame, 0.01f);
  EXPECT_FLOAT_EQ(group->alpha, 1.f);
  Release();
  // Hiding the picture also stops the gun's own turn, which would otherwise make 15 degrees in
  // this second.
  rect->gameObject()->SetActive(false);
  const glm::quat hidden = gun->transform()->localRotation();
  RunSeconds(1.f);
  EXPECT_LT(glm::degrees(glm::angle(gun->transform()->localRotation() * glm::inverse(hidden))),
            0.01f);
}

}  // namespace
