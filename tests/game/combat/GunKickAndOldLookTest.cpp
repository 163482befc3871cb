#include <glm/glm.hpp>

#include "combat/Recoil.h"
#include "combat/ShootingScript.h"
#include "combat/ViewDrag.h"
#include "combat/WeaponsMuzzle.h"
#include "engine/Engine.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/presentation/Animator.h"
#include "support/EngineFixture.h"

// The gun holder's kick, the muzzle switch of a gun model and the mouse look of an older build.
namespace {

using engine::GameObject;

class GunKickAndOldLook : public testing_support::EngineFixture {};

// A kick turns the holder at once and eases back at the frame time times the release speed.
TEST_F(GunKickAndOldLook, AKickTurnsTheHolderAndItEasesBackToRest) {
  GameObject* holder = GameObject::Create("GunHolder");
  auto* kick = holder->AddComponent<Recoil>();
  EXPECT_FLOAT_EQ(kick->recoilReleaseSpeed, 2.f);
  kick->AddRecoil(-4.f, 0.f, 0.f);
  const glm::quat kicked = holder->transform()->localRotation();
  EXPECT_NEAR(engine::Quaternion::Angle(kicked, engine::Quaternion::identity), 4.f, 1e-3f);
  kick->AddRecoil(-4.f, 0.f, 0.f);
  EXPECT_NEAR(
      engine::Quaternion::Angle(holder->transform()->localRotation(), engine::Quaternion::identity),
      8.f, 1e-3f);

  RunFrames(1, 0.05f);  // eased by 0.05 x 2 = a tenth of the way
  EXPECT_NEAR(
      engine::Quaternion::Angle(holder->transform()->localRotation(), engine::Quaternion::identity),
      7.2f, 1e-2f);
  RunSeconds(5.f);
  EXPECT_LT(
      engine::Quaternion::Angle(holder->transform()->localRotation(), engine::Quaternion::identity),
      0.05f);
}

TEST_F(GunKickAndOldLook, TheGotShotAnimationsEndSwitchesTheHoldersAnimatorOff) {
  GameObject* holder = GameObject::Create("GunHolder");
  auto* animator = holder->AddComponent<engine::Animator>();
  holder->AddComponent<Recoil>()->SetAnimatorFalse();
  EXPECT_FALSE(animator->enabled());
}

TEST_F(GunKickAndOldLook, StartingTheMuzzleShowsItsFlash) {
  GameObject* gun = GameObject::Create("Scar");
  auto* muzzle = gun->AddComponent<WeaponsMuzzle>();
  muzzle->ThisWeaponsMuzzle = GameObject::Create("MuzzleFlash", gun->transform());
  muzzle->ThisWeaponsMuzzle->SetActive(false);
  muzzle->StartMuzzle();
  EXPECT_TRUE(muzzle->ThisWeaponsMuzzle->activeSelf());
}

// The yaw turns by minus a tenth of the horizontal mouse movement; a move stops the old
// shooting script; pitch is kept and roll cleared.
TEST_F(GunKickAndOldLook, TheOldMouseLookTurnsByATenthOfTheMoveAndStopsShooting) {
  GameObject* player = GameObject::Create("Player");
  player->transform()->SetEulerAngles({10.f, 90.f, 5.f});
  auto* look = GameObject::Create("Look")->AddComponent<ViewDrag>();
  look->PlayersTransform = player->transform();
  engine::InputDriver::SetMousePosition({300.f, 200.f});
  RunFrames(1);
  look->_initPosition = engine::Input::mousePosition();

  ShootingScript::ToShoot = true;
  engine::InputDriver::SetMousePosition({350.f, 260.f});
  RunFrames(1);
  look->DragTheView();
  const glm::vec3 e = player->transform()->eulerAngles();
  EXPECT_NEAR(e.x, 10.f, 1e-3f);
  EXPECT_NEAR(e.y, 85.f, 1e-3f);
  EXPECT_NEAR(e.z, 0.f, 1e-3f);
  EXPECT_FALSE(ShootingScript::ToShoot);

  // No move: no turn, and the script keeps shooting.
  ShootingScript::ToShoot = true;
  look->DragTheView();
  EXPECT_NEAR(player->transform()->eulerAngles().y, 85.f, 1e-3f);
  EXPECT_TRUE(ShootingScript::ToShoot);
}

}  // namespace
