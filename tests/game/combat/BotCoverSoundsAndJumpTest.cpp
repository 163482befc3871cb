#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/AgentJumpToTarget.h"
#include "combat/HIdingSpot.h"
#include "combat/HidingPositions.h"
#include "combat/ReturnNavmeshInfo.h"
#include "combat/SoldiersFootSterSound.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/AudioClip.h"
#include "engine/presentation/AudioLog.h"
#include "engine/presentation/AudioSource.h"
#include "match/MapPartsManager.h"
#include "support/BotArena.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::BotArena;
using testing_support::BotArenaBuilder;
using testing_support::EngineFixture;

// ---- hiding spots ---------------------------------------------------------------------------

// The user stands in the arena's south-east corner; the bot asks from 20 units north of it.
class Hiding : public BotArena {
 protected:
  static constexpr glm::vec3 kUser{30.f, 0.f, -30.f};
  static constexpr glm::vec3 kBot{30.f, 1.f, -10.f};

  void SetUp() override {
    BotArena::SetUp();
    Build(kUser);
    BotArenaBuilder::Box("UserBody", kUser + glm::vec3(0.f, 1.f, 0.f), glm::vec3(1.f),
                         std::string(Constants::PlayersTag));
  }
  static HIdingSpot* Spot(engine::Transform* group, const std::string& name, const glm::vec3& at) {
    engine::GameObject* g = engine::GameObject::Create(name, group);
    g->transform()->SetPosition(at);
    return g->AddComponent<HIdingSpot>();
  }
};

// Nearest first: a spot in plain sight and one screened only by a team-mate are passed over;
// hidden spots are held one bot each; with none left the nearest comes back, not held.
TEST_F(Hiding, GivesTheNearestFreeSpotOutOfTheUsersSight) {
  engine::GameObject* root = engine::GameObject::Create("HidingPositions");
  auto* hiding = root->AddComponent<HidingPositions>();
  HIdingSpot* open = Spot(root->transform(), "Open", {30.f, 1.f, -12.f});      // 2 away
  HIdingSpot* byMate = Spot(root->transform(), "ByMate", {32.f, 1.f, -13.f});  // 3.6
  HIdingSpot* east = Spot(root->transform(), "East", {35.f, 1.f, -15.f});      // 7.1
  HIdingSpot* west = Spot(root->transform(), "West", {25.f, 1.f, -16.f});      // 7.8
  BotArenaBuilder::Box("Mate", {31.5f, 1.f, -20.f}, {1.5f, 2.f, 1.f},
                       std::string(Constants::PlayersTag));
  BotArenaBuilder::Box("EastWall", {34.f, 1.f, -20.f}, {2.f, 2.f, 0.5f},
                       std::string(Constants::Concrete));
  BotArenaBuilder::Box("WestWall", {26.f, 1.f, -20.f}, {2.f, 2.f, 0.5f},
                       std::string(Constants::Concrete));
  RunFrames(1);
  ASSERT_EQ(HidingPositions::Instance.get(), hiding);
  ASSERT_EQ(hiding->Obstacles.size(), 4u);

  EXPECT_EQ(hiding->GetHidingPosition(kBot), east->transform()->position());
  EXPECT_TRUE(east->IsUsed);
  EXPECT_EQ(hiding->GetHidingPosition(kBot), west->transform()->position());
  EXPECT_TRUE(west->IsUsed);
  EXPECT_EQ(hiding->GetHidingPosition(kBot), open->transform()->position());
  EXPECT_FALSE(open->IsUsed);
  EXPECT_FALSE(byMate->IsUsed);
  // Another bot, nearer the west wall, still finds everything hidden taken.
  EXPECT_EQ(hiding->GetHidingPosition({24.f, 1.f, -14.f}), west->transform()->position());
}

// The industrial map keeps one set of spots per map part: its first child's for part 1, its
// second child's otherwise; other maps take the spots straight under the component.
TEST_F(Hiding, IndustrialMapTakesTheSpotsOfItsPart) {
  struct Case {
    const char* map;
    int part;
    const char* expected;  // the one spot collected
  };
  const Case cases[] = {{"industrialMap", 1, "PartOne"},
                        {"industrialMap", 2, "PartTwo"},
                        {"industrialMap", 0, "PartTwo"},
                        {"dirtmap", 1, "Loose"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.map) + " part " + std::to_string(c.part));
    MapPartsManager::CurrentMap = c.map;
    MapPartsManager::_mapPart = c.part;
    engine::GameObject* root = engine::GameObject::Create("HidingPositions");
    root->SetActive(false);
    auto* hiding = root->AddComponent<HidingPositions>();
    engine::GameObject* one = engine::GameObject::Create("One", root->transform());
    engine::GameObject* two = engine::GameObject::Create("Two", root->transform());
    Spot(one->transform(), "PartOne", {35.f, 1.f, -15.f});
    Spot(two->transform(), "PartTwo", {25.f, 1.f, -16.f});
    Spot(root->transform(), "Loose", {30.f, 1.f, -12.f});
    root->SetActive(true);
    RunFrames(1);
    ASSERT_EQ(hiding->Obstacles.size(), 1u);
    EXPECT_EQ(hiding->Obstacles[0]->gameObject()->name(), c.expected);
    engine::Destroy(root);
    RunFrames(1);
  }
}

// ---- footsteps and falls --------------------------------------------------------------------

class BotSounds : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::GameObject* bot = engine::GameObject::Create("Bot");
    source = bot->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    sounds = bot->AddComponent<SoldiersFootSterSound>();
    sounds->ThisAudioSource = source;
    for (const char* name : {"step0", "step1", "step2"})
      sounds->FootStepsClips.push_back(engine::AudioClip::Create(name, 0.3f));
    sounds->BodyFallAfterDead = engine::AudioClip::Create("fall", 0.8f);
    sounds->BodyFall2 = engine::AudioClip::Create("fall2", 0.8f);
    RunFrames(1);
    engine::AudioLog::Clear();
  }
  engine::AudioSource* source = nullptr;
  SoldiersFootSterSound* sounds = nullptr;
};

// A step plays the drawn clip once, at half volume, on the bot's own source; the walk's
// animation event reaches it by name. Over many steps every clip comes up, the last included.
TEST_F(BotSounds, FootstepPlaysTheDrawnClipAtHalfVolume) {
  engine::Random::Queue({2, 0});
  sounds->FootStepSound();
  sounds->gameObject()->SendMessage("FootStepSound");
  const auto& played = engine::AudioLog::Entries();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].clip, "step2");
  EXPECT_EQ(played[1].clip, "step0");
  for (const auto& e : played) {
    EXPECT_EQ(e.kind, engine::AudioLog::Kind::OneShot);
    EXPECT_EQ(e.source, "Bot");
    EXPECT_FLOAT_EQ(e.volume, 0.5f);
  }

  engine::AudioLog::Clear();
  engine::Random::InitState(7);
  std::map<std::string, int> counts;
  for (int i = 0; i < 300; ++i) sounds->FootStepSound();
  for (const auto& e : engine::AudioLog::Entries()) ++counts[e.clip];
  EXPECT_EQ(counts.size(), 3u);
  EXPECT_GT(counts["step0"], 50);
  EXPECT_GT(counts["step1"], 50);
  EXPECT_GT(counts["step2"], 50);
}

// The fall plays one of its two clips, by a draw of 0 or 1, once at full volume.
TEST_F(BotSounds, DeadFallPlaysOneOfTwoClipsAtFullVolume) {
  struct Case {
    double draw;
    const char* clip;
  };
  for (const Case& c : {Case{0, "fall"}, Case{1, "fall2"}}) {
    SCOPED_TRACE(c.clip);
    engine::AudioLog::Clear();
    engine::Random::Queue({c.draw});
    sounds->gameObject()->SendMessage("PlayDeadFallSound");
    const auto& played = engine::AudioLog::Entries();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].clip, c.clip);
    EXPECT_EQ(played[0].kind, engine::AudioLog::Kind::OneShot);
    EXPECT_EQ(played[0].source, "Bot");
    EXPECT_FLOAT_EQ(played[0].volume, 1.f);
  }
}

// ---- the agent's jump -----------------------------------------------------------------------

// Two platforms with a gap between them: the agent's (top at y 0, x -5..5) and the target's
// (top at y 2, x 15..25).
class Jump : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::NavMeshBuildSettings agent;
    ASSERT_TRUE(engine::NavMesh::Build(
        agent, {{{0.f, -0.5f, 0.f}, {10.f, 1.f, 10.f}}, {{20.f, 1.5f, 0.f}, {10.f, 1.f, 10.f}}},
        {}));
    target = engine::GameObject::Create("Ledge");
    target->transform()->SetPosition({20.f, 2.f, 0.f});
    engine::GameObject* g = engine::GameObject::Create("Jumper");
    g->transform()->SetPosition({-3.f, 0.f, 0.f});
    g->SetActive(false);
    agent_ = g->AddComponent<engine::NavMeshAgent>();
    body = g->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    jumper = g->AddComponent<AgentJumpToTarget>();
    jumper->Target = target;
    jumper->AddToJumpHeight = 1.f;
    jumper->DummyAgent = {"StandIn",
                          [](engine::GameObject& root) { root.AddComponent<ReturnNavmeshInfo>(); }};
    g->SetActive(true);
    RunFrames(1);
  }
  engine::GameObject* target = nullptr;
  engine::NavMeshAgent* agent_ = nullptr;
  engine::Rigidbody* body = nullptr;
  AgentJumpToTarget* jumper = nullptr;
};

// The agent walks to its side's edge and stops; the jump takes it over the gap through the
// raised midpoint in 0.6 s, lands it on the target's side and gives it back to its agent.
TEST_F(Jump, WalksToTheEdgeAndLeapsTheGapInJumpTime) {
  ASSERT_TRUE(RunUntil([&] { return !jumper->checkForStartPointReached; }, 10.f));
  ASSERT_FALSE(jumper->Path.empty());
  glm::vec3 edge = jumper->transform()->position();
  EXPECT_LE(engine::Vector3::Distance(edge, jumper->Path.back()), 0.5f);
  EXPECT_GT(edge.x, 3.5f);  // at the gap, not where it started
  EXPECT_TRUE(agent_->isStopped);
  EXPECT_EQ(agent_->velocity(), glm::vec3(0.f));

  jumper->PerformJump();
  engine::GameObject* standIn = engine::GameObject::Find("StandIn(Clone)");
  ASSERT_NE(standIn, nullptr);
  EXPECT_EQ(standIn->transform()->position(), target->transform()->position());
  EXPECT_EQ(jumper->JumpStartPoint, edge);
  // The target side's nearest point back toward the agent: its near edge, on its top.
  EXPECT_LT(jumper->JumpEndPoint.x, 16.f);
  EXPECT_NEAR(jumper->JumpEndPoint.y, 2.f, 0.1f);
  glm::vec3 mid = (jumper->JumpStartPoint + jumper->JumpEndPoint) * 0.5f;
  mid.y += 2.f + 1.f;  // the agent's height and the extra
  EXPECT_NEAR(glm::distance(jumper->JumpMidPoint, mid), 0.f, 1e-4f);
  EXPECT_FALSE(agent_->enabled());
  EXPECT_TRUE(body->isKinematic());

  RunSeconds(0.3f);
  EXPECT_NEAR(glm::distance(jumper->transform()->position(), jumper->JumpMidPoint), 0.f, 0.05f);
  RunSeconds(0.26f);
  EXPECT_FALSE(agent_->enabled());  // still in the air
  EXPECT_GT(glm::distance(jumper->transform()->position(), jumper->JumpEndPoint), 0.05f);
  RunSeconds(0.1f);
  EXPECT_NEAR(glm::distance(jumper->transform()->position(), jumper->JumpEndPoint), 0.f, 0.05f);
  EXPECT_TRUE(agent_->enabled());
  EXPECT_TRUE(agent_->isOnNavMesh());
  EXPECT_FALSE(body->isKinematic());
  EXPECT_EQ(engine::GameObject::Find("StandIn(Clone)"), nullptr);
}

// Past the jumpable distance the agent stays put and the log says so; at exactly that
// distance it jumps.
TEST_F(Jump, TooFarToJumpStaysPut) {
  ASSERT_TRUE(RunUntil([&] { return !jumper->checkForStartPointReached; }, 10.f));
  glm::vec3 edge = jumper->transform()->position();
  jumper->MaxJumpableDistance = 5.f;
  engine::Log::Clear();
  jumper->PerformJump();
  EXPECT_TRUE(engine::Log::Contains("Too far to jump"));
  ASSERT_GT(jumper->JumpDistance, 5.f);
  RunSeconds(1.f);
  EXPECT_EQ(jumper->transform()->position(), edge);
  EXPECT_TRUE(agent_->enabled());

  jumper->MaxJumpableDistance = jumper->JumpDistance;
  engine::Log::Clear();
  jumper->PerformJump();
  EXPECT_FALSE(engine::Log::Contains("Too far to jump"));
  RunSeconds(1.f);
  EXPECT_NEAR(glm::distance(jumper->transform()->position(), jumper->JumpEndPoint), 0.f, 0.05f);
}

}  // namespace
