/*
 * Runs the user's body through simulated time and checks how far it walks, how it meets walls, how
 * it jumps and which footstep clips it plays. Walk repeats one measurement over a table of cases,
 * while UserBody holds single scenarios on the same rig. Map, game mode and snow are static
 * settings chosen before Build; weapon weight, stick and health are written straight into the
 * components after Settle, so no touches are involved.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "combat/AutoShootManager.h"
#include "combat/FPSController.h"
#include "combat/FootstepSound.h"
#include "combat/JoystickController.h"
#include "combat/PlayerBoyController.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/AudioClip.h"
#include "engine/presentation/AudioLog.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/MapPartsManager.h"
#include "match/RainAndSnowModeManagerGameStarter.h"
#include "support/UserRigArena.h"

namespace {

using testing_support::UserRigArena;

// One row of the speed table. The defaults stand for full health, no scope, a level view and,
// through the null campaignType, a game mode left as it is.
struct WalkCase {
  // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  std::string_view map;
  glm::vec2 stick;
  float weight;  // 0: the start-up switch never happened
  float health = 1.f;
  const char* campaignType = nullptr;
  bool scoped = false;
  float pitch = 0.f;
  float speed = 0.f;  // metres per second expected
};

// GoogleTest finds this overload by argument type and prints a failing case by its name instead of
// its raw bytes.
void PrintTo(const WalkCase& c, std::ostream* os) {
  *os << c.name;
}

class Walk : public UserRigArena, public ::testing::WithParamInterface<WalkCase> {};

// Horizontal distance covered in one second of steady walking.
TEST_P(Walk, SpeedOverOneSecond) {
  const WalkCase& c = GetParam();
  MapPartsManager::CurrentMap = std::string(c.map);
  if (c.campaignType) {
    GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
    LevelDesigner::CurrentLevelType = c.campaignType;
  }
  Build({}, c.weight > 0.f);
  Settle();
  if (c.weight > 0.f) body->SetWeaponWeight(c.weight);
  body->PlayersHealthCondition = c.health;
  GameManager::IsUsingScope = c.scoped;
  holder->SetLocalEulerAngles({c.pitch, 0.f, 0.f});
  stick->_inputVector = c.stick;
  // These 0.2 s stay out of the measurement, so getting up to speed does not shorten the measured
  // distance.
  RunSeconds(0.2f);
  glm::vec3 from = BodyPosition();
  RunSeconds(1.f);
  glm::vec3 moved = BodyPosition() - from;
  EXPECT_NEAR(glm::length(glm::vec2(moved.x, moved.z)), c.speed, 0.03f);
  EXPECT_NEAR(moved.y, 0.f, 0.01f);
}

// With the factor at 1.3 the full-stick speeds are 6 on the winter map, 5 on dirt and 4 on
// industrial. The other rows scale these: half stick gives 4 * 0.5 = 2, low health 6 * 0.45 = 2.7,
// and a factor of 2.6 gives 4 * 2.6 / 1.3 = 8. Looking 60 degrees up or down leaves 6 * cos 60 = 3
// going forward but the full 6 going sideways. The scope, the two campaign level types and a
// switch that never happened each give 0.
INSTANTIATE_TEST_SUITE_P(
    Maps, Walk,
    ::testing::Values(
        WalkCase{
            "WinterFull", Constants::WinterMap, {0.f, 1.f}, 1.3f, 1.f, nullptr, false, 0.f, 6.f},
        WalkCase{"Industrial",
                 Constants::IndustrialMap,
                 {0.f, 1.f},
                 1.3f,
                 1.f,
                 nullptr,
                 false,
                 0.f,
                 4.f},
        WalkCase{"Dirt", Constants::DirtMap, {0.f, 1.f}, 1.3f, 1.f, nullptr, false, 0.f, 5.f},
        WalkCase{"IndustrialHalfStick",
                 Constants::IndustrialMap,
                 {0.f, 0.5f},
                 1.3f,
                 1.f,
                 nullptr,
                 false,
                 0.f,
                 2.f},
        WalkCase{"WinterLowHealth",
                 Constants::WinterMap,
                 {0.f, 1.f},
                 1.3f,
                 0.45f,
                 nullptr,
                 false,
                 0.f,
                 2.7f},
        WalkCase{"IndustrialHeavyFactor",
                 Constants::IndustrialMap,
                 {0.f, 1.f},
                 2.6f,
                 1.f,
                 nullptr,
                 false,
                 0.f,
                 8.f},
        WalkCase{"BeforeAnySwitch",
                 Constants::WinterMap,
                 {0.f, 1.f},
                 0.f,
                 1.f,
                 nullptr,
                 false,
                 0.f,
                 0.f},
        WalkCase{"CampaignSniper",
                 Constants::WinterMap,
                 {0.f, 1.f},
                 1.3f,
                 1.f,
                 "SniperMode",
                 false,
                 0.f,
                 0.f},
        WalkCase{"CampaignSafeguard",
                 Constants::WinterMap,
                 {0.f, 1.f},
                 1.3f,
                 1.f,
                 "safeguardMode",
                 false,
                 0.f,
                 0.f},
        WalkCase{"Scoped", Constants::WinterMap, {0.f, 1.f}, 1.3f, 1.f, nullptr, true, 0.f, 0.f},
        WalkCase{"PitchedForward",
                 Constants::WinterMap,
                 {0.f, 1.f},
                 1.3f,
                 1.f,
                 nullptr,
                 false,
                 60.f,
                 3.f},
        WalkCase{"PitchedRight",
                 Constants::WinterMap,
                 {1.f, 0.f},
                 1.3f,
                 1.f,
                 nullptr,
                 false,
                 60.f,
                 6.f}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

class UserBody : public UserRigArena {};

TEST_F(UserBody, WallAtFortyFiveSlidesAndACornerStops) {
  Build();
  Settle();
  body->SetWeaponWeight(1.3f);
  engine::GameObject* wall = Box("Wall", {0.f, 1.5f, 1.6f}, {30.f, 3.f, 0.2f});
  wall->transform()->SetEulerAngles({0.f, 45.f, 0.f});
  stick->_inputVector = {0.f, 1.f};
  RunSeconds(1.5f);
  glm::vec3 p = BodyPosition();
  EXPECT_LT(p.x, -1.f) << "slides to the left along the wall";
  EXPECT_GT(p.z, 1.f);
  // Along a wall turned by 45 degrees x + z stays constant, 1.6 on its centre plane, so the sum
  // tells how far across it the body has come, wherever it slid.
  EXPECT_LT(p.x + p.z, 1.6f * std::sqrt(2.f)) << "never through the wall";

  // A wall ahead and one to the left: both rays blocked, the body stands.
  wall->SetActive(false);
  // The stick is still held forward from the first half. The near faces end up 0.85 m ahead and
  // 0.45 m to the left, which closes the slide as well as the way forward.
  rig->transform()->SetPosition({20.f, 1.f, 0.f});
  Box("Front", {20.f, 1.5f, 0.95f}, {4.f, 3.f, 0.2f});
  Box("Left", {19.45f, 1.5f, 0.f}, {0.2f, 3.f, 4.f});
  RunSeconds(1.f);
  glm::vec3 from = BodyPosition();
  RunSeconds(1.f);
  EXPECT_NEAR(glm::distance(BodyPosition(), from), 0.f, 0.02f);
}

TEST_F(UserBody, JumpUsesItsOwnGravityAndLandsAfterATenth) {
  Build();
  Settle();
  auto* rb = rig->GetComponent<engine::Rigidbody>();
  float vy = rb->velocity().y;
  // Cleared by hand so that finding it true after the landing proves that the landing set it.
  AutoShootManager::ToShoot = false;
  facade->Jump();
  // The launch speed follows v * v = 2 * g * h with g = 30, hence the 60 under the root.
  EXPECT_NEAR(rb->velocity().y - vy, std::sqrt(60.f * rigData.JumpDistance), 1e-3f);
  EXPECT_FLOAT_EQ(facade->CustomGravityForPlayer, -30.f);
  EXPECT_TRUE(facade->IsJumping);
  EXPECT_FALSE(Ostrel::FootstepSound::PlayFootstepSound);
  RunFrames(1);
  float v0 = rb->velocity().y;
  RunFrames(1);
  EXPECT_NEAR((rb->velocity().y - v0) / engine::Time::fixedDeltaTime, -30.f, 0.05f);
  RunSeconds(0.04f);  // 0.06 s in: still in the jump
  EXPECT_FLOAT_EQ(facade->CustomGravityForPlayer, -30.f);
  EXPECT_FALSE(AutoShootManager::ToShoot);
  RunSeconds(0.06f);  // the first grounded frame at or after 0.1 s
  EXPECT_FLOAT_EQ(facade->CustomGravityForPlayer, -9.8f);
  EXPECT_FALSE(facade->IsJumping);
  EXPECT_TRUE(AutoShootManager::ToShoot);
  EXPECT_TRUE(Ostrel::FootstepSound::PlayFootstepSound);

  // High in the air the button does nothing (the walk step, which would hold the body where it
  // was, is paused for the lift).
  body->SetEnabled(false);
  rig->transform()->SetPosition({0.f, 8.f, 0.f});
  rb->SetVelocity(glm::vec3(0.f));
  // One frame refreshes the ground reading, and the speed is taken after it so that this frame's
  // gravity is not mistaken for a jump. At height 8 the reading is 2, not the full drop.
  RunFrames(1);
  float before = rb->velocity().y;
  EXPECT_FLOAT_EQ(facade->distanceToGround, 2.f);
  facade->Jump();
  EXPECT_FLOAT_EQ(rb->velocity().y, before);
  EXPECT_FALSE(facade->IsJumping);
}

TEST_F(UserBody, SnowFootstepsPlayTheSnowClipsInOrder) {
  RainAndSnowModeManagerGameStarter::IsSnowMode = true;
  Build();
  Settle();
  auto* steps = rig->GetComponentInChildren<Ostrel::FootstepSound>();
  ASSERT_NE(steps, nullptr);
  ASSERT_EQ(rigData.SnowSteps.size(), 3u);
  engine::AudioLog::Clear();
  // Four steps over three clips show the order wrapping round to the first clip.
  for (int i = 0; i < 4; ++i) steps->PlayFootstep();
  std::vector<std::string> played;
  for (const auto& e : engine::AudioLog::Entries())
    if (e.kind == engine::AudioLog::Kind::OneShot) played.push_back(e.clip);
  std::vector<std::string> expected = {rigData.SnowSteps[0]->name, rigData.SnowSteps[1]->name,
                                       rigData.SnowSteps[2]->name, rigData.SnowSteps[0]->name};
  EXPECT_EQ(played, expected);
  Ostrel::FootstepSound::PlayFootstepSound = false;
  steps->PlayFootstep();
  EXPECT_EQ(engine::AudioLog::Entries().size(), 4u);
}

}  // namespace
