/*
 * Checks how a campaign level's number and record turn into rewards, enemy strength, player health
 * and health kits. The results land in static fields of the combat classes as well as in the
 * managers, so the tests read both. Order matters: level number, type and details are static
 * inputs that have to be set before the kits are built or the start-of-game values are applied.
 * Two fixtures build a soldier arena with a match, while the difficulty tests need only a small
 * scene with one level record.
 */
#include <string>

#include "combat/BotsShootController.h"
#include "combat/MonsterController.h"
#include "combat/OponentsBullet.h"
#include "combat/PlayersHealthManager.h"
#include "core/Constants.h"
#include "core/GunUpgradeDetail.h"
#include "core/NewGunsUnlockDetails.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"
#include "frontend/LevelsListManager.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/HealthIncreaserPackageManager.h"
#include "match/HealthObjectsGetter.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "match/LevelDifficultyManager.h"
#include "match/LevelManagerGamePlay.h"
#include "match/NarrationDuringGameManager.h"
#include "support/SoldierArena.h"

using namespace engine;
using L = LevelDetailsForCampaign;

namespace {

class CampaignRules : public testing_support::SoldierArena {
 protected:
  void SetUp() override {
    SoldierArena::SetUp();
    GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  }
};

TEST_F(CampaignRules, LevelNumberSetsRewardFireTimingAndMagazine) {
  // Cash is 300 plus 50 for each level after the first, up to 2000; gold is 35 plus 5, up to 200.
  // Level 34 gives 300 + 33 x 50 = 1950 and 35 + 33 x 5 = 200, so gold reaches its limit one level
  // before cash. The waits shrink by 0.002 s and 0.004 s a level, from 0.2 and 0.6. The magazine
  // is 10 plus one for every full ten levels, so 49 gives 14 and 50 gives 15.
  struct Case {
    int n, cash, gold;
    float waitMin, waitMax;
    float magazine;
  } cases[] = {{1, 300, 35, 0.198f, 0.596f, 10.f},
               {34, 1950, 200, 0.132f, 0.464f, 13.f},
               {35, 2000, 200, 0.13f, 0.46f, 13.f},
               {49, 2000, 200, 0.102f, 0.404f, 14.f},
               {50, 2000, 200, 0.1f, 0.4f, 15.f}};
  BuildMatch();
  auto* level = LevelManagerGamePlay::GetInstance();
  auto* game = GameManager::GetInstance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    level->SetCurrentLevel(c.n);
    EXPECT_EQ(LevelManagerGamePlay::CurrentLevel, c.n);
    EXPECT_EQ(game->WinCashValue, c.cash);
    EXPECT_EQ(game->WinGoldValue, c.gold);
    EXPECT_NEAR(MonsterController::ShootDelayTimeMin, c.waitMin, 1e-5f);
    EXPECT_NEAR(MonsterController::ShootDelayTimeMax, c.waitMax, 1e-5f);
    // Monsters and bots keep separate copies of the waits, and both have to be written for each
    // level.
    EXPECT_EQ(BotsShootController::ShootDelayTimeMin, MonsterController::ShootDelayTimeMin);
    EXPECT_EQ(BotsShootController::ShootDelayTimeMax, MonsterController::ShootDelayTimeMax);
    EXPECT_EQ(MonsterController::MaxBulletInMagazine, c.magazine);
    // This one stays the same whatever the level.
    EXPECT_FLOAT_EQ(OponentsBullet::DelayTime, 0.2f);
  }
}

TEST_F(CampaignRules, KillsLeftCallTheAnnouncer) {
  // Only the last two kills have a line, id 6 with two left and id 5 with one; -1 stands for no
  // line.
  EXPECT_EQ(LevelManagerGamePlay::VoiceForRemaining(2), 6);
  EXPECT_EQ(LevelManagerGamePlay::VoiceForRemaining(1), 5);
  EXPECT_EQ(LevelManagerGamePlay::VoiceForRemaining(0), -1);
  EXPECT_EQ(LevelManagerGamePlay::VoiceForRemaining(3), -1);
  BuildMatch();
  auto* level = LevelManagerGamePlay::GetInstance();
  // Three needed and one made leaves two, the count for which a line exists.
  level->KillsNeededThisLevel = 3;
  level->AddNewKills();
  EXPECT_EQ(level->TotalKillsThisLevel, 1);
}

// One level record under a levels table, with ranges chosen so that 50 percent gives round values.
class Difficulty : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
    LoadScene("Levels", [this](Scene&) {
      GameObject* table = GameObject::Create("Levels");
      table->AddComponent<LevelsListManager>();
      manager = table->AddComponent<LevelDifficultyManager>();
      manager->MinOpponentsLife = 100;
      manager->MaxOpponentsLife = 300;
      manager->MinPlayersHealth = 400;
      manager->MaxPlayersHealth = 1000;
      manager->MinZoominLevel = 20.f;
      manager->MaxZoomInLevel = 60.f;
      GameObject* child = GameObject::Create("Level 1", table->transform());
      record = child->AddComponent<L>();
      record->ThisLevelNumber = 1;
      // Percentages of the manager's ranges, not points: 50 gives 100 + 0.5 x 200 = 200 life and
      // 400 + 0.5 x 600 = 700 health.
      record->OpponentsLife = 50;
      record->PlayersHealth = 50;
      record->ModeForThisLevel = L::LevelMode::Hostess;
      record->GunForThisLevel = L::Gun::Rifle;
      record->RecommendedGunIndex = 5;
      child->AddComponent<GunUpgradeDetail>();
      health = GameObject::Create("Hud")->AddComponent<PlayersHealthManager>();
    });
  }
  Ref<LevelDifficultyManager> manager;
  Ref<L> record;
  Ref<PlayersHealthManager> health;
};

TEST_F(Difficulty, PercentagesBecomeValuesAndTheModeAdjustsThem) {
  manager->SetLevelsDifficultyValues(*record);
  EXPECT_EQ(manager->OpponentsLife, 200);
  EXPECT_EQ(manager->PlayersHealth, 700);
  record->ModeForThisLevel = L::LevelMode::SniperMode;
  manager->SetLevelsDifficultyValues(*record);
  // Sniper levels halve the opponents' life, from 200 to 100. The safeguard mode below leaves it
  // at 200 and doubles the player's health, 700 to 1400.
  EXPECT_EQ(manager->OpponentsLife, 100);
  record->ModeForThisLevel = L::LevelMode::SafeGuard;
  manager->SetLevelsDifficultyValues(*record);
  EXPECT_EQ(manager->OpponentsLife, 200);
  EXPECT_EQ(manager->PlayersHealth, 1400);
  // Zoom runs the other way: a higher percentage gives a smaller value, 60 - 0.25 x 40 = 50 at 25
  // percent, and 0 gives the maximum.
  for (auto [percent, zoom] : {std::pair{25, 50.f}, std::pair{100, 20.f}, std::pair{0, 60.f}}) {
    record->ZoomInLevel = percent;
    manager->SetLevelsDifficultyValues(*record);
    EXPECT_FLOAT_EQ(manager->ZoomInLevel, zoom);
  }
}

TEST_F(Difficulty, AWeakerGunThanRecommendedMakesTheLevelHarder) {
  NewGunsUnlockDetails::CurrentUsingRifleIndex = 3;  // two steps below index 5
  // The start-of-game call takes no argument, so the level it compares the gun with has to be set
  // here.
  LevelDesigner::CurrentLevelDetails = record.get();
  manager->SetLevelsDifficultyValues(*record);
  manager->SetValuesForThisLevelwWhileGameStarts();
  // The weaker gun changes both sides: opponents get 3.3 times their 200 and the player keeps 0.6
  // of 700. The results are also passed on to the enemies and to the health manager.
  EXPECT_EQ(manager->OpponentsLife, 660);
  EXPECT_EQ(MonsterController::EnemiesHealth, 660.f);
  EXPECT_EQ(manager->PlayersHealth, 420);
  EXPECT_EQ(health->PlayersMaxhealth, 420.f);

  NewGunsUnlockDetails::CurrentUsingRifleIndex = 5;
  // Computes the plain values again first; the start-of-game call would otherwise work on the 660
  // and 420 left from above.
  manager->SetLevelsDifficultyValues(*record);
  manager->SetValuesForThisLevelwWhileGameStarts();
  EXPECT_EQ(manager->OpponentsLife, 200);
  EXPECT_EQ(MonsterController::EnemiesHealth, 200.f);
  EXPECT_EQ(manager->PlayersHealth, 700);
}

TEST_F(Difficulty, AMadeUpLevelAsksForNoUpgrade) {
  NewGunsUnlockDetails::CurrentUsingRifleIndex = 0;
  L* madeUp = LevelDesigner::GetCreatedLevel(12);
  // Gun index 0 is seven steps below this recommendation, so a level from the table would be made
  // harder. For a created level the plain 200 and 700 have to remain.
  madeUp->RecommendedGunIndex = 7;
  madeUp->GunForThisLevel = L::Gun::Rifle;
  LevelDesigner::CurrentLevelDetails = madeUp;
  manager->SetLevelsDifficultyValues(*record);
  manager->SetValuesForThisLevelwWhileGameStarts();
  EXPECT_EQ(manager->OpponentsLife, 200);
  EXPECT_EQ(manager->PlayersHealth, 700);
}

class HealthKits : public testing_support::SoldierArena {
 protected:
  void SetUp() override {
    SoldierArena::SetUp();
    GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  }
  // A pickup root of five kits, then the match.
  void BuildKits() {
    BuildMatch();
    Runtime::BuildScope hold;
    GameObject* root = GameObject::Create("Kits");
    for (int i = 0; i < 5; ++i) {
      GameObject* kit = GameObject::Create("Kit" + std::to_string(i), root->transform());
      auto* pickup = kit->AddComponent<HealthIncreaserPackageManager>();
      pickup->HealBox = GameObject::Create("Box", kit->transform());
      pickup->HealNovaParticle = GameObject::Create("Nova", kit->transform());
      // Hidden at first, so that its appearance later can only come from a claim.
      pickup->HealNovaParticle->SetActive(false);
    }
    // Added once the five kits hang under the root, as it gathers the boxes that the tests read.
    root->AddComponent<HealthObjectsGetter>();
    GameObject* hud = GameObject::Create("Hud");
    hud->AddComponent<PlayersHealthManager>();
    // Claiming a kit writes its notice into this text.
    hud->AddComponent<NarrationDuringGameManager>()->SmallNotificationText =
        GameObject::Create("Notice", hud->transform())->AddComponent<Text>();
  }
  int Shown() {
    int n = 0;
    // activeSelf() is a bool, so each shown box adds 1.
    for (auto& box : HealthObjectsGetter::GetInstance()->HealthBoxes) n += box->activeSelf();
    return n;
  }
};

TEST_F(HealthKits, LaterLevelsKeepFewerKits) {
  // The number kept falls from 5 at level 10 to 3 at 11, 2 at 26 and 1 at 41. The safeguard and
  // explosion cases keep none, even at level 5.
  struct Case {
    int level;
    std::string type;
    int kept;
  } cases[] = {{10, "SniperMode", 5}, {11, "SniperMode", 3},    {26, "rescuehostessmode", 2},
               {41, "SniperMode", 1}, {30, "safeguardMode", 0}, {5, "explosionMode", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // Both values have to be set before BuildKits(), because the number of kits to keep depends on
    // them.
    LevelDesigner::CurrentLevelNumberValue = c.level;
    LevelDesigner::CurrentLevelType = c.type;
    BuildKits();
    RunFrames(1);
    EXPECT_EQ(Shown(), c.kept);
    // The last ones stay.
    if (c.kept > 0) {
      EXPECT_TRUE(HealthObjectsGetter::GetInstance()->HealthBoxes.back()->activeSelf());
    }
  }
  // The second argument is the number of kits that exist, and the result never exceeds it: level
  // 12 would keep 3, but with 2 present it keeps 2.
  EXPECT_EQ(HealthObjectsGetter::KitsKept(41, 0), 0);
  EXPECT_EQ(HealthObjectsGetter::KitsKept(12, 2), 2);
}

TEST_F(HealthKits, OnlyTheUsersSoldierClaimsAKitOnce) {
  // An early level, so no kit is hidden and the first box can be used below.
  LevelDesigner::CurrentLevelNumberValue = 1;
  LevelDesigner::CurrentLevelType = "SniperMode";
  BuildKits();
  MonsterController* mate = AddBot("Mate", std::string(Constants::PlayersTeam));
  // The mate carries the same tag as the user, so the tag alone cannot decide who may claim.
  mate->gameObject()->SetTag(std::string(Constants::PlayersTag));
  Collider* mateBody = mate->gameObject()->AddComponent<SphereCollider>();
  user->gameObject()->SetTag(std::string(Constants::PlayersTag));
  Collider* userBody = user->gameObject()->AddComponent<SphereCollider>();
  RunFrames(1);
  auto* kit = HealthObjectsGetter::GetInstance()
                  ->HealthBoxes[0]
                  ->GetComponent<HealthIncreaserPackageManager>();
  auto* health = PlayersHealthManager::GetInstance();
  // The count starts at 1, so a single claim has to give 2.
  ASSERT_EQ(health->_totalCollectedHealthKits, 1);

  kit->OnTriggerEnter(mateBody);
  EXPECT_FALSE(kit->_thisParticleClaimed);
  EXPECT_EQ(health->_totalCollectedHealthKits, 1);

  // Entered twice in a row, as a soldier with several contacts might do. The claimed flag has to
  // stop the second, or the count would be 3.
  kit->OnTriggerEnter(userBody);
  kit->OnTriggerEnter(userBody);
  EXPECT_EQ(health->_totalCollectedHealthKits, 2);
  EXPECT_EQ(NarrationDuringGameManager::GetInstance()->SmallNotificationText->text,
            "HEALTH KIT COLLECTED");
  EXPECT_FALSE(kit->HealBox->activeSelf());
  EXPECT_TRUE(kit->HealNovaParticle->activeSelf());
  // The box disappears at once, but the kit stays about 1.5 s so that the particle effect can be
  // seen: still active at 1.4 s, gone at 1.6 s.
  RunSeconds(1.4f);
  EXPECT_TRUE(kit->gameObject()->activeSelf());
  RunSeconds(0.2f);
  EXPECT_FALSE(kit->gameObject()->activeSelf());
}

}  // namespace
