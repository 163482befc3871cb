#include <memory>
#include <string>

#include "combat/AutoShootManager.h"
#include "combat/BloodOnCamera.h"
#include "combat/CameraShakeScriptTorvik.h"
#include "combat/DirectionalLightForGunGetter.h"
#include "combat/DirectionalLightForGunSetter.h"
#include "combat/LaserFromGun.h"
#include "combat/MuzzleControllerNew.h"
#include "combat/NewGunsSounds.h"
#include "combat/NewGunsWeaponManager.h"
#include "combat/PointerImageManager.h"
#include "combat/Weapon.h"
#include "combat/WeaponAnimationManager.h"
#include "core/Constants.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AudioClip.h"
#include "engine/presentation/AudioLog.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/Light.h"
#include "engine/presentation/LineRenderer.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/UIManagerGameplay.h"
#include "support/EngineFixture.h"

using Zelkora::FPS::Weapons::WeaponAnimationManager;
using namespace engine;

namespace {

// The pointers are filled by BuildGun and refer to objects of the loaded scene, so a test must
// call it before using them; the kit test instead loads its own scene and sets weapon itself.
class GunPresentation : public testing_support::EngineFixture {
 protected:
  // A rifle model: the kit weapon on the gun, the arms animator and the model's parts below it.
  void BuildGun() {
    LoadScene("gun", [this](Scene&) {
      hud = GameObject::Create("HUD")->AddComponent<UIManagerGameplay>();
      hud->AimButton = GameObject::Create("AimButton")->AddComponent<Button>();
      GameObject* gun = GameObject::Create("Rifle");
      // The gun stays inactive until every part is attached and wired, so components that look up
      // their neighbours on waking find them. Activating it earlier would wake them on a
      // half-built model.
      gun->SetActive(false);
      weapon = gun->AddComponent<Ostrel::Weapon>();
      weapon->weaponSetting = std::make_shared<Ostrel::WeaponSettingSO>();
      GameObject* model = GameObject::Create("Model", gun->transform());
      animator = model->AddComponent<Animator>();
      arms = model->AddComponent<WeaponAnimationManager>();
      source = model->AddComponent<AudioSource>();
      sounds = model->AddComponent<NewGunsSounds>();
      sounds->ShootClip = AudioClip::Create("rifleShot", 0.3f);
      guns = model->AddComponent<NewGunsWeaponManager>();
      GameObject* smoke = GameObject::Create("Smoke", model->transform());
      guns->SmokeParticle = smoke->AddComponent<ParticleSystem>();
      // With automatic play off, the particle count reflects what shots emit and nothing else.
      guns->SmokeParticle->main.playOnAwake = false;
      GameObject* eye = GameObject::Create("GunCamera", model->transform());
      eye->AddComponent<Camera>();
      gun->SetActive(true);
    });
    RunFrames(1);
  }

  UIManagerGameplay* hud = nullptr;
  Ostrel::Weapon* weapon = nullptr;
  Animator* animator = nullptr;
  WeaponAnimationManager* arms = nullptr;
  AudioSource* source = nullptr;
  NewGunsSounds* sounds = nullptr;
  NewGunsWeaponManager* guns = nullptr;
};

}  // namespace

TEST_F(GunPresentation, WalkToRunBlendWithHysteresis) {
  BuildGun();
  // Walk is called before each frame, as a per-frame caller would do, so a blend step made during
  // the frame reaches the animator at the next call.
  auto walk = [&](float speed, int frames) {
    for (int i = 0; i < frames; ++i) {
      arms->Walk(speed);
      RunFrames(1);
    }
  };
  // A speed of 0.3 counts as walking and sets the blend value to 0.45; 0.5 starts running. 0.4
  // lies between and keeps whichever state is current.
  walk(0.3f, 3);
  EXPECT_FALSE(arms->_isRunning);
  EXPECT_FLOAT_EQ(arms->_moveSpeed, 0.45f);
  // The blend takes its first step as it starts, then one a frame.
  walk(0.5f, 1);
  EXPECT_TRUE(arms->_isRunning);
  // Running up goes by 0.01 a step: 0.45 plus the starting step and one frame's step is 0.47, and
  // nine more frames make 0.56.
  EXPECT_NEAR(arms->_moveSpeed, 0.47f, 1e-4f);
  walk(0.5f, 9);
  EXPECT_NEAR(arms->_moveSpeed, 0.56f, 1e-4f);
  EXPECT_NEAR(animator->GetFloat("MOVEMENT_VALUE"), 0.55f, 1e-4f);  // as of the last call
  // From 0.56 to the full 1 takes 44 steps, so 50 frames are enough to finish the blend and clear
  // its flag.
  walk(0.4f, 50);  // between the two thresholds: still running
  EXPECT_TRUE(arms->_isRunning);
  EXPECT_FLOAT_EQ(arms->_moveSpeed, 1.f);
  EXPECT_FALSE(arms->_isLerpingMoveSpeed);
  walk(0.3f, 1);
  EXPECT_FALSE(arms->_isRunning);
  // Slowing down uses a larger step of 0.035, and again the first call makes two steps: 1 - 0.07 =
  // 0.93.
  EXPECT_NEAR(arms->_moveSpeed, 1.f - 2 * 0.035f, 1e-4f);
  walk(0.3f, 15);
  EXPECT_FALSE(arms->_isLerpingMoveSpeed);
  // The way down stops at the first value not above 0.45 and is not clamped to it. Sixteen steps
  // give 1 - 0.56 = 0.44, hence a range of one step here.
  EXPECT_LE(arms->_moveSpeed, 0.45f);
  EXPECT_GT(arms->_moveSpeed, 0.45f - 0.035f);
  // Standing still skips the blend: the value drops to 0 in the same call and the animator gets it
  // at once.
  walk(0.f, 1);
  EXPECT_FLOAT_EQ(arms->_moveSpeed, 0.f);
  EXPECT_FLOAT_EQ(animator->GetFloat("MOVEMENT_VALUE"), 0.f);
}

TEST_F(GunPresentation, AimingNarrowsTheViewOverTenFramesWithTheButtonLocked) {
  BuildGun();
  GameObject* pointer = GameObject::Create("Pointer");
  pointer->AddComponent<Image>();
  pointer->AddComponent<PointerImageManager>();
  weapon->SetNormalFOV(60.f);
  // Aim toggles and returns the new state, true for aiming. The pointer image is hidden in the
  // same call, before any frame runs.
  ASSERT_TRUE(arms->Aim());
  EXPECT_TRUE(animator->GetBool("AIM"));
  EXPECT_FALSE(pointer->activeSelf());
  // The lock is checked before each of the first nine frames; the tenth frame, after the loop,
  // completes the change to 45 and frees the button.
  for (int i = 0; i < 9; ++i) {
    EXPECT_FALSE(hud->AimButton->interactable) << i;
    RunFrames(1);
  }
  RunFrames(1);
  EXPECT_NEAR(weapon->GetNormalFOV(), 45.f, 1e-4f);
  EXPECT_TRUE(hud->AimButton->interactable);
  // Extra frames show that the view has stopped at 45 and does not go on narrowing.
  RunFrames(3);
  EXPECT_NEAR(weapon->GetNormalFOV(), 45.f, 1e-4f);
  EXPECT_FALSE(arms->Aim());
  EXPECT_TRUE(pointer->activeSelf());
  RunFrames(10);
  EXPECT_NEAR(weapon->GetNormalFOV(), 60.f, 1e-4f);
}

TEST_F(GunPresentation, AShotWithoutACasingEjectorStillSoundsAnimatesAndSmokes) {
  BuildGun();
  AudioLog::Clear();
  // Confirms the premise that BuildGun leaves the ejector unset, so the first shot really takes
  // the path without one.
  ASSERT_FALSE(guns->ThisGunsShellEject);
  guns->Shoot();
  EXPECT_EQ(AudioLog::CountOf("rifleShot"), 1);
  EXPECT_TRUE(animator->GetBool("SHOOT"));
  EXPECT_EQ(guns->SmokeParticle->particleCount(), 2);
  // With one, a casing leaves too; a missing clip is silence.
  auto* casings = GameObject::Create("Casings", guns->transform())->AddComponent<ParticleSystem>();
  casings->main.playOnAwake = false;
  guns->ThisGunsShellEject = casings;
  // With the clip gone, the log count has to stay at the 1 left by the first shot while the casing
  // is still emitted.
  sounds->ShootClip = nullptr;
  guns->Shoot();
  EXPECT_EQ(casings->particleCount(), 1);
  EXPECT_EQ(casings->lastEmitParams().velocity, guns->ShellEjectVelocity);
  EXPECT_EQ(AudioLog::CountOf("rifleShot"), 1);
}

TEST_F(GunPresentation, TheGunCameraCullsExceptInSniperLevels) {
  GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  // Mode and level type are set before the gun is built because the camera's culling is chosen
  // when the model is activated.
  LevelDesigner::CurrentLevelType = "SniperMode";
  BuildGun();
  EXPECT_FALSE(guns->_thisGunsCamera->useOcclusionCulling);
  LevelDesigner::CurrentLevelType = "normalMode";
  // Changing the level type alone is not relied on to update the camera; switching the model off
  // and on makes it choose again.
  guns->gameObject()->SetActive(false);
  guns->gameObject()->SetActive(true);
  EXPECT_TRUE(guns->_thisGunsCamera->useOcclusionCulling);
}

TEST_F(GunPresentation, TheMuzzleFlashesThenSmokesThenSwitchesOff) {
  BuildGun();
  GameObject* muzzle = GameObject::Create("Muzzle");
  // Kept off while the flashes are assigned, since activating the object is what starts the timed
  // sequence.
  muzzle->SetActive(false);
  auto* flash = muzzle->AddComponent<MuzzleControllerNew>();
  flash->MuzzleFlash1 = GameObject::Create("Flash1", muzzle->transform());
  flash->MuzzleFlash2 = GameObject::Create("Flash2", muzzle->transform());
  // No heat distortion and no smoke on this gun: both are skipped.
  muzzle->SetActive(true);
  EXPECT_TRUE(flash->MuzzleFlash1->activeSelf());
  RunFrames(2);  // 0.04 s
  EXPECT_TRUE(flash->MuzzleFlash2->activeSelf());
  RunFrames(1);  // 0.06 s
  EXPECT_FALSE(flash->MuzzleFlash1->activeSelf());
  EXPECT_TRUE(muzzle->activeSelf());
  // Smoke is attached at 0.06 s of the first run. Clearing it removes anything it emitted by
  // itself, so the single particle counted later belongs to the second run.
  flash->Smoke = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
  flash->Smoke->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  RunFrames(2);  // 0.10 s
  EXPECT_FALSE(muzzle->activeSelf());
  muzzle->SetActive(true);
  // Three frames bring the second run to 0.06 s, past the flash and before the switch-off at 0.10
  // s.
  RunFrames(3);
  EXPECT_EQ(flash->Smoke->particleCount(), 1);
}

TEST_F(GunPresentation, ScreenBloodFadesAndHidesItselfForTheNextHit) {
  BuildGun();
  GameObject* blood = GameObject::Create("ScreenBlood");
  blood->SetActive(false);
  auto* image = blood->AddComponent<Image>();
  image->color = {0.8f, 0.f, 0.f, 1.f};
  // Tells hiding from destroying: the Ref would turn false if the fade removed the object.
  Ref<GameObject> alive = blood;
  blood->AddComponent<BloodOnCamera>();
  blood->SetActive(true);
  // Activation sets the opacity to 0.665, replacing the image's own 1, and leaves the colour
  // alone.
  EXPECT_FLOAT_EQ(image->color.a, 0.665f);
  EXPECT_FLOAT_EQ(image->color.r, 0.8f);
  RunFrames(18);
  ASSERT_TRUE(alive);
  // Each frame takes 0.035, so 18 frames leave 0.665 - 0.63 = 0.035, just enough to still be
  // shown. The next two frames use that up and hide it.
  EXPECT_NEAR(image->color.a, 0.665f - 18 * 0.035f, 1e-4f);
  EXPECT_TRUE(blood->activeSelf());
  RunFrames(2);
  // Faded out: hidden, kept for the next hit, which shows it at full strength again.
  ASSERT_TRUE(alive);
  EXPECT_FALSE(blood->activeSelf());
  blood->SetActive(true);
  EXPECT_FLOAT_EQ(image->color.a, 0.665f);
  RunFrames(1);
  EXPECT_NEAR(image->color.a, 0.63f, 1e-4f);
}

TEST_F(GunPresentation, TheHitShakeLeavesTheCameraStill) {
  BuildGun();
  GameObject* eye = GameObject::Create("Eye");
  eye->transform()->SetLocalPosition({0.f, 1.6f, 0.f});
  auto* shake = eye->AddComponent<CameraShakeScriptTorvik>();
  RunFrames(1);
  // This call neither moves the camera nor raises the shaking flag, unlike ShakeItBaby below,
  // which raises the flag until its 0.1 s have passed.
  shake->ShakeCamera(0.3f, 0.5f);
  RunFrames(5);
  EXPECT_EQ(eye->transform()->localPosition(), glm::vec3(0.f, 1.6f, 0.f));
  EXPECT_FALSE(shake->_isShaking);
  shake->ShakeItBaby(0.1f, 0.5f);
  EXPECT_TRUE(shake->_isShaking);
  RunSeconds(0.2f);
  EXPECT_FALSE(shake->_isShaking);
  EXPECT_EQ(eye->transform()->localPosition(), glm::vec3(0.f, 1.6f, 0.f));
}

TEST_F(GunPresentation, TheGunLightReplacesTheRegisteredSceneLight) {
  BuildGun();
  GameObject* gunLight = GameObject::Create("GunLight");
  gunLight->SetActive(false);
  auto* own = gunLight->AddComponent<Light>();
  gunLight->AddComponent<DirectionalLightForGunSetter>();
  // Without a scene light the gun keeps its own.
  gunLight->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(own->color, Color::white());

  GameObject* sun = GameObject::Create("Sun");
  auto* sunLight = sun->AddComponent<Light>();
  sunLight->color = {1.f, 0.9f, 0.7f, 1.f};
  sunLight->intensity = 1.3f;
  // The getter is what offers the sun to guns. The gun light created next copies its colour and
  // intensity, and the sun is then switched off.
  sun->AddComponent<DirectionalLightForGunGetter>();
  GameObject* second = GameObject::Create("GunLight2");
  auto* light2 = second->AddComponent<Light>();
  second->AddComponent<DirectionalLightForGunSetter>();
  RunFrames(1);
  EXPECT_EQ(light2->color, sunLight->color);
  EXPECT_FLOAT_EQ(light2->intensity, 1.3f);
  EXPECT_FALSE(sun->activeSelf());
}

TEST_F(GunPresentation, TheLaserEndsAtMinusFiftyForwardAsAPosition) {
  BuildGun();
  GameObject* gun = GameObject::Create("LaserGun");
  gun->transform()->SetPosition({10.f, 1.f, 10.f});
  // A yaw of 90 degrees turns forward to (1, 0, 0), so minus fifty times forward is (-50, 0, 0).
  // Measured from the gun it would be (-40, 1, 10), which this choice of position tells apart.
  gun->transform()->SetRotation(Quaternion::Euler(0.f, 90.f, 0.f));
  gun->AddComponent<LineRenderer>()->SetPositionCount(2);
  auto* laser = gun->AddComponent<LaserFromGun>();
  laser->laserOrigin = GameObject::Create("Origin", gun->transform())->transform();
  RunFrames(1);
  EXPECT_NEAR(glm::distance(laser->laserLine->GetPosition(1), glm::vec3(-50.f, 0.f, 0.f)), 0.f,
              1e-4f);
  EXPECT_NEAR(glm::distance(laser->laserLine->GetPosition(0), glm::vec3(10.f, 1.f, 10.f)), 0.f,
              1e-4f);
}

TEST_F(GunPresentation, TheKitShotEffectPushesTheNextCasingOfItsPool) {
  auto settings = std::make_shared<Ostrel::WeaponSettingSO>();
  settings->weaponName = "Kit";
  settings->shotSFX = "kitShot";
  settings->shellsPoolSize = 2;
  settings->shell = Prefab{"Casing", [](GameObject& root) {
                             auto* body = root.AddComponent<Rigidbody>();
                             body->SetMass(1.f);
                             // Without gravity the casing's velocity comes from the push alone.
                             body->SetUseGravity(false);
                           }};
  LoadScene("kit", [&](Scene&) {
    GameObject* gun = GameObject::Create("KitGun");
    gun->SetActive(false);
    gun->AddComponent<AudioSource>();
    weapon = gun->AddComponent<Ostrel::Weapon>();
    weapon->weaponSetting = settings;
    GameObject* point = GameObject::Create("ShellPoint", gun->transform());
    point->transform()->SetPosition({1.f, 2.f, 3.f});
    weapon->shellTransform = point;
    gun->SetActive(true);
  });
  RunFrames(1);
  // The pool has been filled to shellsPoolSize by the end of the first frame, before any shot.
  ASSERT_EQ(weapon->shells.size(), 2u);
  weapon->shellForce = 4.f;
  AudioLog::Clear();
  // Three shots on a pool of two force the index to wrap: from 0 it goes to 1, 0 and 1.
  for (int shot = 0; shot < 3; ++shot) weapon->PlayFX();
  EXPECT_EQ(AudioLog::CountOf("kitShot"), 3);
  GameObject* first = weapon->shells[0].get();
  EXPECT_TRUE(first->activeSelf());
  // No frame has run since the shots, so the casing is still exactly where it was placed, at the
  // shell point.
  EXPECT_EQ(first->transform()->position(), glm::vec3(1.f, 2.f, 3.f));
  EXPECT_NEAR(glm::length(first->GetComponent<Rigidbody>()->velocity()), 2.f, 1e-4f);
  EXPECT_EQ(weapon->shellIndex, 1);
}
