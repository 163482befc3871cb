/*
 * Runs several small combat scripts inside loaded scenes and checks their effect on the objects
 * around them. Each test wires its objects in the callback given to LoadScene, fetches them again
 * by name or through the singleton, and lets simulated time pass with RunSeconds before checking
 * what moved or switched on. One test covers projectile shooting; the other puts movement,
 * gyroscope and delayed animation in one scene and ends with an Item copy that needs no scene.
 */
#include <memory>
#include <string>

#include "combat/AnimationSpeedController.h"
#include "combat/Item.h"
#include "combat/Movement.h"
#include "combat/RotateWithGyro.h"
#include "combat/ShootingScript.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/Screen.h"
#include "engine/presentation/SystemInfo.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class SceneScripts : public testing_support::EngineFixture {};

TEST_F(SceneScripts, ShootingFiresTheChosenProjectileOnlyWhenItExists) {
  LoadScene("range", [](Scene&) {
    GameObject* cam = GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition({0.f, 0.f, 20.f});
    wall->AddComponent<BoxCollider>()->SetSize({10.f, 10.f, 1.f});
    GameObject* shooter = GameObject::Create("Shooter");
    auto* script = shooter->AddComponent<ShootingScript>();
    script->Gun = GameObject::Create("Gun");
    script->Gun->transform()->SetLocalPosition({0.5f, -0.2f, 1.f});
    script->spawnPosition = GameObject::Create("Spawn");
    script->GunFire = shooter->AddComponent<AudioSource>();
    script->GunFire->clip = std::make_shared<AudioClip>("fire", 1.f);
    script->GunFire->playOnAwake = false;
    script->speed = 100.f;
    // The list holds one entry, so 0 is the sole index that names a projectile. The builder leaves
    // its root inactive, which gives the later activeSelf check its meaning: Shoot has to switch
    // the clone on.
    script->projectiles.push_back({"Ball", [](GameObject& root) {
                                     root.AddComponent<Rigidbody>()->SetUseGravity(false);
                                     root.SetActive(false);
                                   }});
  });
  auto* script = ShootingScript::GetInstance();
  const float cx = Screen::width / 2.f, cy = Screen::height / 2.f;
  // One past the end, far past the end and below zero: none may spawn a clone or start the sound.
  for (int bad : {1, 7, -1}) {
    script->currentProjectile = bad;
    script->Shoot(cx, cy);
    EXPECT_EQ(GameObject::Find("Ball(Clone)"), nullptr) << bad;
    EXPECT_FALSE(script->GunFire->isPlaying());
  }
  script->currentProjectile = 0;
  script->Shoot(cx, cy);
  GameObject* ball = GameObject::Find("Ball(Clone)");
  ASSERT_NE(ball, nullptr);
  EXPECT_TRUE(ball->activeSelf());
  EXPECT_TRUE(script->GunFire->isPlaying());
  // Long enough for the ball to move forward and for the gun to be back at the local pose it was
  // given in the scene.
  RunSeconds(0.6f);
  EXPECT_GT(ball->transform()->position().z, 0.1f);
  EXPECT_EQ(script->Gun->transform()->localPosition(), glm::vec3(0.5f, -0.2f, 1.f));
  EXPECT_EQ(script->Gun->transform()->localRotation(), glm::quat(1.f, 0.f, 0.f, 0.f));
}

TEST_F(SceneScripts, MovementGyroAndDelayedAnimation) {
  // Set before loading, because the gyro is expected to be on as soon as the scene has loaded.
  SystemInfo::supportsGyroscope = true;
  LoadScene("scene", [](Scene&) {
    GameObject* mover = GameObject::Create("Mover");
    mover->AddComponent<Movement>()->movementVector = {2.f, 0.f, -1.f};
    GameObject::Create("Gyro")->AddComponent<RotateWithGyro>();
    GameObject* animated = GameObject::Create("Animated");
    auto* controller = animated->AddComponent<AnimationSpeedController>();
    controller->_animator = animated->AddComponent<Animator>();
    controller->DelayTime = 1.f;
    controller->Speed = 0.5f;
  });
  auto* animator = GameObject::Find("Animated")->GetComponent<Animator>();
  EXPECT_FALSE(animator->enabled());
  EXPECT_EQ(animator->speed, 0.5f);
  EXPECT_TRUE(Input::gyro().enabled);
  RunSeconds(1.05f);
  EXPECT_TRUE(animator->enabled());
  const glm::vec3 moved = GameObject::Find("Mover")->transform()->position();
  // The expected place comes from the clock, since whole frames need not add up to exactly 1.05 s.
  // At 1.05 s it would be x = 2.1 and z = -1.05.
  EXPECT_NEAR(moved.x, 2.f * Time::time, 1e-3f);
  EXPECT_NEAR(moved.z, -Time::time, 1e-3f);

  Item copy(Item(3, "Medkit", "Heals", Item::ItemType::consumable));
  EXPECT_EQ(copy.id, 3);
  EXPECT_EQ(copy.type, Item::ItemType::consumable);
}

}  // namespace
