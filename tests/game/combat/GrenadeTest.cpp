/*
 * Follows a grenade from its predicted arc to its blast, in three fixtures of growing scope. The
 * first drives the trajectory drawer with a bare thrower and an inactive template body; the second
 * launches one grenade at a wall and records blasts through a marker effect; the third throws from
 * the user's full rig and checks the hands, the arc line, the stock and the damage. Rig tests set
 * the stock between Build and Settle. Stock, game mode, level type and time scale are static, so
 * the tests that depend on them write them first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/AmmoManager.h"
#include "combat/Grenade.h"
#include "combat/GrenadeThrower.h"
#include "combat/GrenadeTrajectoryDrawer.h"
#include "combat/MonsterController.h"
#include "combat/PlayerBoyController.h"
#include "combat/Weapon.h"
#include "combat/WeaponSwitch.h"
#include "core/Constants.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/LineRenderer.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/UIManagerGameplay.h"
#include "scenes/GrenadePrefab.h"
#include "support/EngineFixture.h"
#include "support/UserRigArena.h"

namespace {

using testing_support::EngineFixture;
using testing_support::UserRigArena;

// ---------------------------------------------------------------------------------------------
// The arc: a view at (0, 2, 0) looking north, a thrower of impulse 10 and a grenade of mass 1.
class TrajectoryArc : public EngineFixture {
 protected:
  // The line object is still inactive when Build returns. A test places its colliders first, then
  // activates the line and runs a frame, so the first arc it reads was drawn against the finished
  // scene.
  void Build() {
    GrenadePrefab::ApplyLayerRule();
    engine::GameObject* view = engine::GameObject::Create("Camera");
    view->SetTag("MainCamera");
    view->AddComponent<engine::Camera>();
    view->transform()->SetPosition({0.f, 2.f, 0.f});
    thrower = view->AddComponent<GrenadeThrower>();
    thrower->forceToThrow = 10.f;
    engine::GameObject* template_ = engine::GameObject::Create("GrenadeTemplate");
    template_->SetActive(false);
    // The template is inactive and does not fly; it supplies the mass that divides the impulse, 10
    // / 1 = 10 m/s, and carries the grenade layer.
    template_->SetLayer(GrenadePrefab::kLayer);
    template_->AddComponent<engine::Rigidbody>()->SetMass(1.f);
    line = engine::GameObject::Create("Line");
    line->SetActive(false);
    renderer = line->AddComponent<engine::LineRenderer>();
    auto* drawer = line->AddComponent<GrenadeTrajectoryDrawer>();
    drawer->ReleasePosition = view->transform();
    drawer->GrenadeRigidbody = template_->GetComponent<engine::Rigidbody>();
    drawer->GrenadeThrowerScript = thrower;
  }
  // Holds for k from 1 up, because point 0 is the release position and point 1 repeats it at t =
  // 0. So k = 11 gives t = 1 s and z = 10, with y lowered by half of gravity from 2.
  glm::vec3 Expected(int k) const {
    float t = 0.1f * static_cast<float>(k - 1);
    return glm::vec3(0.f, 2.f, 0.f) + glm::vec3(0.f, 0.f, 10.f) * t +
           glm::vec3(0.f, 0.5f * engine::Physics::gravity.y * t * t, 0.f);
  }

  GrenadeThrower* thrower = nullptr;
  engine::GameObject* line = nullptr;
  engine::LineRenderer* renderer = nullptr;
};

TEST_F(TrajectoryArc, StartsAtImpulseOverMassAndFallsUnderGravity) {
  Build();
  line->SetActive(true);
  RunFrames(1);
  // With nothing in the way the arc has its full length: the release position at index 0 plus
  // points 1 to 250, the last at t = 24.9 s.
  ASSERT_EQ(renderer->positionCount(), 251);
  EXPECT_EQ(renderer->GetPosition(0), glm::vec3(0.f, 2.f, 0.f));
  for (int k : {1, 2, 3, 11, 101, 250}) {
    glm::vec3 p = renderer->GetPosition(k), e = Expected(k);
    EXPECT_NEAR(p.x, e.x, 1e-3f) << "point " << k;
    // Height gets a wider tolerance than x and z because the squared time makes it a large number
    // at the far points, where float rounding shows.
    EXPECT_NEAR(p.y, e.y, 1e-2f) << "point " << k;
    EXPECT_NEAR(p.z, e.z, 1e-3f) << "point " << k;
  }
  // 10 m/s: points 0.1 s apart lie 1 m apart along the view.
  EXPECT_NEAR(renderer->GetPosition(3).z - renderer->GetPosition(2).z, 1.f, 1e-4f);
  // The thrower's impulse, not the drawer's own, every frame.
  thrower->forceToThrow = 20.f;
  RunFrames(1);
  // Point 2 is at t = 0.1 s, so an impulse of 20 on mass 1 puts it at z = 2; the old impulse would
  // leave it at 1.
  EXPECT_NEAR(renderer->GetPosition(2).z, 2.f, 1e-4f);
}

TEST_F(TrajectoryArc, EndsAtAWallButPassesTheUsersLayer) {
  Build();
  // The user's capsule layer is not one the grenade meets; the wall 8 m ahead is.
  engine::GameObject* body = engine::GameObject::Create("UserBody");
  // This box spans z 2.5 to 3.5 and y 0 to 4, right across the arc. If its layer counted as an
  // obstacle, the line would end at z 2.5 instead of reaching the wall.
  body->SetLayer(Constants::PlayerLayer);
  body->transform()->SetPosition({0.f, 2.f, 3.f});
  body->AddComponent<engine::BoxCollider>()->SetSize({4.f, 4.f, 1.f});
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  wall->transform()->SetPosition({0.f, 0.f, 8.75f});
  wall->AddComponent<engine::BoxCollider>()->SetSize({20.f, 20.f, 1.f});
  line->SetActive(true);
  RunFrames(1);
  // Point 9 (t = 0.8 s) is at z 8, point 10 would be at z 9: the wall's face at z 8.25 cuts it.
  ASSERT_EQ(renderer->positionCount(), 11);
  EXPECT_NEAR(renderer->GetPosition(10).z, 8.25f, 1e-3f);
  EXPECT_NEAR(renderer->GetPosition(9).z, 8.f, 1e-3f);
  EXPECT_NEAR(renderer->GetPosition(9).y, Expected(9).y, 1e-2f);
}

// ---------------------------------------------------------------------------------------------
// A grenade of the scene's template thrown at a wall 1 m away; the match counts each blast by
// the effect it places.
class GrenadeBurst : public EngineFixture {
 protected:
  // The list pointer is assigned after AddComponent returns, so it may be read in Start but not
  // any earlier. Start also sees the position at which the effect was placed.
  struct BlastMark : engine::Component {
    std::vector<glm::vec3>* list = nullptr;
    void Start() override { list->push_back(transform()->position()); }
  };
  void Build() {
    engine::GameObject* context = engine::GameObject::Create("Match");
    game = context->AddComponent<GameManager>();
    game->ExplosionDeathRaius = 6.f;
    game->ExplosionParticle = {
        "Blast", [this](engine::GameObject& g) { g.AddComponent<BlastMark>()->list = &blasts; }};
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->transform()->SetPosition({0.f, -0.5f, 0.f});
    ground->AddComponent<engine::BoxCollider>()->SetSize({40.f, 1.f, 40.f});
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    // The box is 1 m deep around z 1.5, so its near face is at z 1. From z 0 at 10 m/s the grenade
    // gets there in about 0.1 s.
    wall->transform()->SetPosition({0.f, 1.f, 1.5f});
    wall->AddComponent<engine::BoxCollider>()->SetSize({4.f, 2.f, 1.f});
    PlayerRigData data;
    grenadeObject = engine::Instantiate(GrenadePrefab::Make(data), {0.f, 1.f, 0.f});
    grenade = grenadeObject->GetComponent<Ostrel::Grenade>();
    // The velocity is written straight to the body, so this fixture depends on no thrower, hands
    // or view.
    grenadeObject->GetComponent<engine::Rigidbody>()->SetVelocity({0.f, 0.f, 10.f});
  }

  GameManager* game = nullptr;
  std::vector<glm::vec3> blasts;
  engine::GameObject* grenadeObject = nullptr;
  Ostrel::Grenade* grenade = nullptr;
};

TEST_F(GrenadeBurst, OneBlastAtTheFirstContactAndGoneTwoSecondsLater) {
  int contacts = 0;
  // Counts contacts independently of the grenade's own handling, which shows later that it kept
  // bouncing after its blast.
  struct Counter : engine::Component {
    int* count = nullptr;
    void OnCollisionEnter(const engine::Collision&) override { ++*count; }
  };
  Build();
  grenadeObject->AddComponent<Counter>()->count = &contacts;
  ASSERT_TRUE(grenade->effects_temp);
  EXPECT_FALSE(grenade->effects_temp->activeSelf());
  engine::GameObject* effects = grenade->effects_temp.get();
  // The Ref turns false once its object is destroyed, so it is what the later checks test; the raw
  // pointer is for use while the object still exists.
  engine::Ref<engine::GameObject> effectsRef = effects;

  ASSERT_TRUE(RunUntil([&] { return grenade->_exploded; }, 1.f));
  glm::vec3 at = grenadeObject->transform()->position();
  // At contact the grenade's centre is one radius short of the wall's face at z 1. The 0.1 m of
  // slack covers movement within a step.
  EXPECT_NEAR(at.z, 1.f - GrenadePrefab::kRadius, 0.1f) << "at the wall, not later";
  EXPECT_EQ(effects->transform()->position(), at);
  EXPECT_FALSE(effects->activeSelf());
  engine::Ref<engine::GameObject> thrown = grenadeObject;
  // The waits add up to 1.46, 1.50, 1.96 and 2.00 s after the blast, so each removal is pinned
  // between a check just before it and one just after.
  RunSeconds(1.46f);
  EXPECT_TRUE(effectsRef);
  RunSeconds(0.04f);
  EXPECT_FALSE(effectsRef) << "the effect copy goes 1.5 s after the blast";
  RunSeconds(0.46f);
  ASSERT_TRUE(thrown);
  EXPECT_GE(contacts, 2) << "it bounced off the wall onto the ground";
  // Several contacts but one mark: touches after the first must not set off another blast.
  ASSERT_EQ(blasts.size(), 1u);
  EXPECT_NEAR(glm::length(blasts[0] - at), 0.f, 1e-4f);
  RunSeconds(0.04f);
  EXPECT_FALSE(thrown) << "the grenade goes 2 s after the blast";
}

// The blast is handed over as a grenade's: in a safeguard level a grenade's blast (and only a
// grenade's) reaches every soldier, 1000 / (1.5 d) each.
TEST_F(GrenadeBurst, TheBlastIsAGrenades) {
  GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  LevelDesigner::CurrentLevelType = "safeguardMode";
  Build();
  engine::GameObject* g = engine::GameObject::Create("Guard");
  // At 12 m the guard stands well outside the explosion radius of 6, so any loss of health has to
  // come from the safeguard rule.
  g->transform()->SetPosition({12.f, 1.f, 0.f});
  auto* guard = g->AddComponent<MonsterController>();
  guard->Team = std::string(Constants::OpponentsTeam);
  game->AllPlayersList.emplace_back(guard);
  RunFrames(1);
  // Set after the first frame, so nothing written during start-up can replace the 1000. That frame
  // moves the grenade about 0.2 m, still short of the wall.
  guard->MainHealth = 1000;
  ASSERT_TRUE(RunUntil([&] { return grenade->_exploded; }, 1.f));
  float d = glm::length(g->transform()->position() - grenadeObject->transform()->position());
  // The loss is rounded down before it is subtracted. For a distance of 12 it would be 1000 / 18 =
  // 55.5, so 55, leaving 945.
  EXPECT_EQ(guard->MainHealth, 1000 - static_cast<int>(std::floor(1000.f / (1.5f * d))));
}

// ---------------------------------------------------------------------------------------------
// The user's rig in an arena: throws by the grenade hands and by the grenade button.
class GrenadeThrow : public UserRigArena {
 protected:
  std::vector<engine::GameObject*> Thrown() const {
    std::vector<engine::GameObject*> out;
    // Grenade components on objects of other names are passed over; the Clone suffix is what marks
    // an instance made from the prefab.
    for (auto* g : engine::FindObjectsOfType<Ostrel::Grenade>())
      if (g->gameObject()->name() == "Grenade(Clone)") out.push_back(g->gameObject());
    return out;
  }
  // Passing true includes inactive children, so the thrower of a weapon that is currently put away
  // can be found too.
  GrenadeThrower* ThrowerOf(engine::GameObject* gun) const {
    return gun->GetComponentInChildren<GrenadeThrower>(true);
  }
  engine::GameObject* Line() const { return hud->GrenadeTrajectoryLine.get(); }
  MonsterController* Opponent(const std::string& name, glm::vec3 at) {
    engine::GameObject* g = engine::GameObject::Create(name);
    g->transform()->SetPosition(at);
    // A capsule 2 m high stands on ground level 0 when its centre is at y 1, which is the height
    // the callers pass. Adding the soldier to AllPlayersList registers it with the match.
    auto* capsule = g->AddComponent<engine::CapsuleCollider>();
    capsule->SetHeight(2.f);
    capsule->SetRadius(0.5f);
    g->SetTag(std::string(Constants::OpponentsTag));
    auto* mc = g->AddComponent<MonsterController>();
    mc->Team = std::string(Constants::OpponentsTeam);
    mc->PlayersName = name;
    mc->BodyCollider = capsule;
    game->AllPlayersList.emplace_back(mc);
    return mc;
  }
};

TEST_F(GrenadeThrow, HandsReleaseOneGrenadeFromTheirOwnRigAlongTheView) {
  Build();
  RemoteValueFetch::GrenadesNumber = 2;
  Settle();
  // Kept from before the switch, so that the gun's own thrower can be checked as unused once the
  // hands have thrown.
  engine::GameObject* rifleOrSniper = loadout->GetCurrentWeaponObject();
  loadout->SwitchToGrenade();
  RunSeconds(1.6f);
  ASSERT_EQ(loadout->GetCurrentWeaponObject(), loadout->GrenadeHands.get());
  ASSERT_NE(Line(), nullptr);
  EXPECT_TRUE(Line()->activeSelf());
  // Level from eye height, the arc meets the arena's ground some 9 m ahead.
  auto* arc = Line()->GetComponent<engine::LineRenderer>();
  ASSERT_GT(arc->positionCount(), 2);
  // A count below the full 251 means the ground cut the arc short, and its last point must then
  // lie at height 0.
  EXPECT_LT(arc->positionCount(), 251);
  EXPECT_NEAR(arc->GetPosition(arc->positionCount() - 1).y, 0.f, 1e-3f);

  InHand()->Fire(true);
  EXPECT_FALSE(Line()->activeSelf());
  EXPECT_TRUE(Thrown().empty()) << "nothing leaves the hand before the release frame";
  // The release comes a fixed fraction into the throw; the extra 0.04 s is two frames, enough to
  // be past it.
  RunSeconds(GrenadePrefab::kThrowSeconds * GrenadePrefab::kReleaseAt + 0.04f);
  std::vector<engine::GameObject*> thrown = Thrown();
  ASSERT_EQ(thrown.size(), 1u);
  GrenadeThrower* hands = ThrowerOf(loadout->GrenadeHands.get());
  EXPECT_EQ(hands->GrenadeRigidBody.get(), thrown[0]->GetComponent<engine::Rigidbody>());
  EXPECT_EQ(ThrowerOf(rifleOrSniper)->GrenadeRigidBody.get(), nullptr);
  glm::vec3 v = thrown[0]->GetComponent<engine::Rigidbody>()->velocity();
  glm::vec3 forward = engine::Camera::main()->transform()->forward();
  float speed = rigData.GrenadeForceToThrow / rigData.GrenadeMass;
  // Speed is impulse over mass, measured along the view. The tolerance allows for the short flight
  // since the release.
  EXPECT_NEAR(glm::dot(v, forward), speed, 0.5f);
  EXPECT_EQ(RemoteValueFetch::GrenadesNumber, 1);
  EXPECT_TRUE(AmmoInHand()->GrenadeObjectInHand->activeSelf()) << "one is left";

  // The arc comes back after a second of real time, even with the game paused.
  engine::Time::timeScale = 0.f;
  // Paused real time is 0.96 s at the first check and 1.02 s at the second, which brackets the
  // return of the arc. A delay in game time would not advance here.
  RunRealSeconds(0.96f);
  EXPECT_FALSE(Line()->activeSelf());
  RunRealSeconds(0.06f);
  EXPECT_TRUE(Line()->activeSelf());
  engine::Time::timeScale = 1.f;
}

// Hands hidden mid-throw drop that throw (it never reaches its release) and throw again when
// shown.
TEST_F(GrenadeThrow, HandsHiddenMidThrowThrowAgainLater) {
  Build();
  RemoteValueFetch::GrenadesNumber = 2;
  Settle();
  loadout->SwitchToGrenade();
  RunSeconds(1.6f);
  Ostrel::Weapon* hands = InHand();
  hands->Fire(true);
  // Short enough to fall before the release, so switching away interrupts a throw that has not yet
  // produced a grenade.
  RunSeconds(0.1f);
  loadout->SwitchToRifle();
  RunSeconds(1.6f);
  EXPECT_TRUE(Thrown().empty());
  loadout->SwitchToGrenade();
  RunSeconds(1.6f);
  hands->Fire(true);
  RunSeconds(GrenadePrefab::kThrowSeconds);
  EXPECT_EQ(Thrown().size(), 1u);
  // The stock falls from 2 to 0 though one grenade flew: the interrupted throw was charged when it
  // began and is not refunded.
  EXPECT_EQ(RemoteValueFetch::GrenadesNumber, 0);
}

// The grenade button with the hands up spends the last grenade: the model goes at the release,
// the arc a second of real time later (the game paused meanwhile).
TEST_F(GrenadeThrow, TheLastGrenadeHidesTheModelThenTheArc) {
  Build();
  RemoteValueFetch::GrenadesNumber = 1;
  Settle();
  loadout->SwitchToGrenade();
  RunSeconds(1.6f);
  ASSERT_TRUE(Line()->activeSelf());
  facade->ThrowGrenade();
  // The stock is charged at the press, before the release, while the model in the hand goes at the
  // release.
  EXPECT_EQ(RemoteValueFetch::GrenadesNumber, 0);
  RunSeconds(GrenadePrefab::kThrowSeconds * GrenadePrefab::kReleaseAt + 0.04f);
  ASSERT_EQ(Thrown().size(), 1u);
  EXPECT_FALSE(AmmoInHand()->GrenadeObjectInHand->activeSelf());
  EXPECT_TRUE(Line()->activeSelf());
  engine::Time::timeScale = 0.f;
  RunRealSeconds(0.96f);
  EXPECT_TRUE(Line()->activeSelf());
  RunRealSeconds(0.06f);
  EXPECT_FALSE(Line()->activeSelf());
  engine::Time::timeScale = 1.f;
}

// The grenade button with a gun in hand: that gun's rig throws, once, and no arc appears over
// the gun afterwards.
TEST_F(GrenadeThrow, TheButtonThrowLeavesFromTheGunInHand) {
  Build();
  RemoteValueFetch::GrenadesNumber = 3;
  Settle();
  engine::GameObject* gun = loadout->GetCurrentWeaponObject();
  // Guards the premise: if the hands were already up, this would repeat the hands' case.
  ASSERT_NE(gun, loadout->GrenadeHands.get());
  facade->ThrowGrenade();
  RunSeconds(GrenadePrefab::kThrowSeconds + 0.5f);
  std::vector<engine::GameObject*> thrown = Thrown();
  ASSERT_EQ(thrown.size(), 1u) << "one grenade per release";
  EXPECT_EQ(ThrowerOf(gun)->GrenadeRigidBody.get(), thrown[0]->GetComponent<engine::Rigidbody>());
  EXPECT_EQ(ThrowerOf(loadout->GrenadeHands.get())->GrenadeRigidBody.get(), nullptr);
  EXPECT_EQ(RemoteValueFetch::GrenadesNumber, 2);
  // Waits out the second after which the arc returns for the hands, to show that it does not
  // return over a gun.
  RunRealSeconds(1.f);
  EXPECT_FALSE(Line()->activeSelf());
}

// In a team match the blast kills the soldier the grenade lands on and spares one far off and
// the thrower 9 m back.
TEST_F(GrenadeThrow, TheBlastKillsSoldiersNearItInATeamMatch) {
  Build();
  RemoteValueFetch::GrenadesNumber = 1;
  MonsterController* near = Opponent("Near", {0.f, 1.f, 9.f});
  MonsterController* far = Opponent("Far", {0.f, 1.f, 20.f});
  Settle();
  // Health is set after Settle so both soldiers enter the throw with exactly 100.
  near->MainHealth = far->MainHealth = 100;
  int health = soldier->MainHealth;
  facade->ThrowGrenade();
  ASSERT_TRUE(RunUntil([&] { return near->MainHealth < 100; }, 2.f));
  // The wait ends at the first loss of health, so this requires that one blast took the whole 100.
  EXPECT_LE(near->MainHealth, 0);
  EXPECT_EQ(far->MainHealth, 100);
  EXPECT_EQ(soldier->MainHealth, health);
}

}  // namespace
