#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "combat/BloodOnCamera.h"
#include "combat/MonsterController.h"
#include "combat/NewGunsSounds.h"
#include "combat/PlayerBoyController.h"
#include "combat/RagDollDeactivator.h"
#include "combat/ReviveShaderManager.h"
#include "combat/ShowOpponentsDirection.h"
#include "combat/WhoKillsWhomDisplay.h"
#include "combat/WhoKillsWhomManager.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AudioClip.h"
#include "engine/presentation/AudioLog.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Services.h"
#include "platform/testing/FakeAnalytics.h"
#include "support/PresentedFight.h"
#include "support/RoadFixture.h"

namespace {

using testing_support::PresentedFight;

class PresentedFightTest : public testing_support::RoadFixture {};

struct Seen {
  int deaths = 0;
  bool active = true;
};

bool Standing(const MonsterController* mc) {
  return mc->gameObject()->activeInHierarchy() && mc->MainHealth > 0;
}

// A minute of the seeded fight in rain where the user only turns the view onto opponents: what
// a player would see of every kill, fall and respawn, frame by frame.
TEST_F(PresentedFightTest, AMinuteInRainShowsEveryKillFallAndRespawn) {
  ASSERT_TRUE(PresentedFight::Begin(7));
  MonsterController* user = PresentedFight::User();
  ASSERT_TRUE(user);
  const std::vector<MonsterController*> bots = PresentedFight::Bots();
  ASSERT_EQ(bots.size(), 7u);
  auto* feed = WhoKillsWhomDisplay::GetInstance();
  auto* pointers = ShowOpponentsDirection::GetInstance();
  ASSERT_TRUE(feed && pointers);
  ASSERT_EQ(feed->Panels.size(), 4u);

  // The hits' blood over the screen: the layer's few copies, shown again hit after hit.
  auto* body = PlayerBoyController::GetInstance();
  ASSERT_TRUE(body && body->BloodShowingCanvas);
  engine::Transform* bloodLayer = body->BloodShowingCanvas.get();
  EXPECT_EQ(bloodLayer->childCount(), PlayerBoyController::kScreenBloodCopies);
  int bloodShown = 0;

  std::map<const MonsterController*, Seen> seen;
  for (MonsterController* mc : bots) seen[mc] = {mc->TotalDeaths, mc->gameObject()->activeSelf()};
  seen[user] = {user->TotalDeaths, true};
  std::size_t lines = feed->Lines.size();
  const int userShotsBefore = user->TotalBulletsFired;
  int botShots = 0, opponentFalls = 0, mateFalls = 0, respawns = 0;
  for (MonsterController* mc : bots) botShots -= mc->BulletCount;
  // From the end of spawning the only objects made are the bots' own bullets and flashes, their
  // pools growing to what the fight needs (none in its last third): every shot of the user and
  // what any shot shows (flashes, hit effects, decals, blood), the falls, glows and the pointers
  // of respawned opponents come from what the match made before.
  const std::int64_t startId = engine::GameObject::Create("Probe")->GetInstanceID();
  std::int64_t lastThirdId = 0;
  int shotsInLastThird = 0;
  const int frames = static_cast<int>(60.f / PresentedFight::kDt);
  for (int frame = 0; frame < frames; ++frame) {
    if (frame == 2 * frames / 3) {
      lastThirdId = engine::GameObject::Create("Probe")->GetInstanceID();
      shotsInLastThird = -user->TotalBulletsFired;
    }
    PresentedFight::Step();
    std::set<std::string> shownVictims;
    for (std::size_t i = lines; i < feed->Lines.size(); ++i)
      shownVictims.insert(feed->Lines[i].victim);
    lines = feed->Lines.size();
    for (auto& [mc, was] : seen) {
      const bool died = mc->TotalDeaths > was.deaths;
      was.deaths = mc->TotalDeaths;
      if (died) {
        EXPECT_TRUE(shownVictims.contains(mc->PlayersName))
            << mc->PlayersName << "'s death has no feed line at frame " << frame;
        if (mc != user && mc->Team == Constants::OpponentsTeam) {
          ++opponentFalls;
          auto* ragdoll = mc->GetComponent<RagDollDeactivator>();
          ASSERT_TRUE(ragdoll);
          EXPECT_FALSE(ragdoll->CurrentAnimator->enabled());
          for (auto& part : ragdoll->RagdollComponentList) {
            EXPECT_FALSE(part.RigidBody->isKinematic()) << mc->PlayersName;
            EXPECT_TRUE(part.Collider->enabled()) << mc->PlayersName;
          }
        } else if (mc != user) {
          ++mateFalls;
          const engine::AnimatorStateInfo state =
              mc->PlayerAnimator->GetCurrentAnimatorStateInfo(0);
          EXPECT_TRUE(state.IsName("assault_death_A") || state.IsName("assault_death_C"))
              << mc->PlayersName;
        }
      }
      if (mc == user) continue;
      const bool active = mc->gameObject()->activeSelf();
      if (active && !was.active) {
        ++respawns;
        auto* glow = mc->GetComponent<ReviveShaderManager>();
        ASSERT_TRUE(glow && mc->SoldiersMesh);
        const auto& materials = mc->SoldiersMesh->sharedMaterials();
        ASSERT_EQ(materials.size(), 2u) << mc->PlayersName;
        EXPECT_EQ(materials.back(), glow->GlowMaterial);
        EXPECT_FLOAT_EQ(glow->GlowMaterial->GetFloat("_FresnelPower"), 1.4f);
        if (mc->Team == Constants::OpponentsTeam) {
          auto body = std::find_if(pointers->Players.begin(), pointers->Players.end(),
                                   [mc](const auto& p) { return p.get() == mc->gameObject(); });
          EXPECT_NE(body, pointers->Players.end()) << mc->PlayersName << " has no pointer";
        }
      }
      was.active = active;
    }
    // A copy shown this frame has faded one step from 0.665; none is ever added or removed.
    ASSERT_EQ(bloodLayer->childCount(), PlayerBoyController::kScreenBloodCopies);
    for (int i = 0; i < bloodLayer->childCount(); ++i) {
      engine::GameObject* copy = bloodLayer->GetChild(i)->gameObject();
      ASSERT_TRUE(copy->GetComponent<BloodOnCamera>());
      const float alpha = copy->GetComponent<engine::Image>()->color.a;
      if (copy->activeSelf() && std::abs(alpha - (0.665f - 0.035f)) < 1e-4f) ++bloodShown;
      EXPECT_EQ(copy->activeSelf(), alpha > 0.f) << "at frame " << frame;
    }
    // The pointers follow the opponents standing, one each.
    std::set<const engine::GameObject*> standing, tracked;
    for (MonsterController* mc : bots)
      if (mc->Team == Constants::OpponentsTeam && Standing(mc)) standing.insert(mc->gameObject());
    for (const auto& p : pointers->Players) tracked.insert(p.get());
    EXPECT_EQ(tracked, standing) << "at frame " << frame;
    ASSERT_EQ(pointers->Pointers.size(), pointers->Players.size());
    for (const auto& p : pointers->Pointers) EXPECT_TRUE(p && p->activeSelf());
  }

  // The user never pressed the shoot button; every one of its shots was auto-fire.
  EXPECT_GT(user->TotalKills, 0);
  EXPECT_GT(user->TotalBulletsFired, userShotsBefore);
  for (MonsterController* mc : bots) botShots += mc->BulletCount;
  EXPECT_GT(botShots, 0);
  EXPECT_GT(opponentFalls, 0);
  EXPECT_GT(mateFalls, 0);
  EXPECT_GT(respawns, 0);
  // The user's wounds showed on the screen; more hits than there are copies bring the same
  // copies back rather than new ones.
  EXPECT_GT(bloodShown, 0);
  for (int hit = 0; hit <= PlayerBoyController::kScreenBloodCopies; ++hit) body->PlayerHit(1.f);
  EXPECT_EQ(bloodLayer->childCount(), PlayerBoyController::kScreenBloodCopies);
  int showing = 0;
  for (int i = 0; i < bloodLayer->childCount(); ++i)
    showing += bloodLayer->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(showing, PlayerBoyController::kScreenBloodCopies);
  // The user's shots sound through its gun's presentation.
  int gunShots = 0;
  for (NewGunsSounds* gun : engine::FindObjectsOfType<NewGunsSounds>(true))
    if (gun->ShootClip) gunShots += engine::AudioLog::CountOf(gun->ShootClip->name);
  EXPECT_GT(gunShots, 0);
  shotsInLastThird += user->TotalBulletsFired;
  EXPECT_GT(shotsInLastThird, 0);
  EXPECT_EQ(engine::GameObject::Create("Probe")->GetInstanceID(), lastThirdId + 2)
      << "objects were made in the last third of the fight";
  for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>(true)) {
    engine::GameObject* g = t->gameObject();
    if (g->GetInstanceID() > startId && g->name() != "Probe") {
      EXPECT_TRUE(g->name() == "Bullet(Clone)" || g->name() == "MuzzleFlash(Clone)") << g->name();
    }
  }
  // The newest line is drawn last and shows the last death.
  ASSERT_FALSE(feed->Lines.empty());
  EXPECT_EQ(feed->Panels.back()->DeadSoldier->text, feed->Lines.back().victim);
  EXPECT_EQ(analytics->CountEvents("Dirt_rain_Played"), 1);
  EXPECT_GE(engine::AudioLog::CountOf("thunder"), 1);
}

}  // namespace
