/*
 * Checks how hits change health, armour, kill counts and a bot's reaction, for the user's soldier
 * and for bots. Each test builds a match, adds bots to either team and calls the hit methods
 * directly, so no bullet has to fly and the arithmetic is exact. The game mode and the enemies'
 * starting health are static settings, which the tests assign before BuildMatch. Most bot tests
 * then run just over a second before the first hit, because a bot can ignore hits early in its
 * life.
 */
#include <string>

#include "core/Constants.h"
#include "engine/physics/CapsuleCollider.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "support/SoldierArena.h"

using namespace engine;

namespace {

class SoldierDamage : public testing_support::SoldierArena {};

// Selects the method under test: PlayerShut for the body, PlayerShutOnHead for the head,
// DeclinePlayersHealth for a blast.
enum class Hit { Body, Head, Blast };

// One row of the user's damage table. Health starts at 220, except in the fatal head row, and the
// power is unused for head hits because PlayerShutOnHead takes none.
struct UserCase {
  const char* mode;
  int armour;
  Hit hit;
  float power;
  int healthAfter;
  int armourAfter;
  bool dead;
};

}  // namespace

TEST_F(SoldierDamage, UsersDamageTable) {
  // Traced from 220 health: a team body hit of 40 costs 60 and leaves 160, or takes armour from
  // 150 to 90. A campaign hit of 60 on armour 50 lets 10 through, leaving 210. The blast of 1000
  // on armour 300 still has 700 left, more than the health.
  const UserCase cases[] = {
      // A team match costs half as much again; the campaign takes the power as it is.
      {"4vs4gamemode", 0, Hit::Body, 40, 160, 0, false},
      {"levelsGameMode", 0, Hit::Body, 40, 180, 0, false},
      // Armour takes what it can hold whole; else it absorbs what it has.
      {"4vs4gamemode", 150, Hit::Body, 40, 220, 90, false},
      {"levelsGameMode", 50, Hit::Body, 60, 210, 0, false},
      // A head hit is a flat 100; armour below 100 is lost without absorbing.
      {"4vs4gamemode", 0, Hit::Head, 0, 120, 0, false},
      {"levelsGameMode", 50, Hit::Head, 0, 120, 0, false},
      {"levelsGameMode", 150, Hit::Head, 0, 220, 50, false},
      // Blasts take no factor.
      {"4vs4gamemode", 0, Hit::Blast, 50, 170, 0, false},
      {"4vs4gamemode", 300, Hit::Blast, 250, 220, 50, false},
      {"4vs4gamemode", 300, Hit::Blast, 1000, 0, 0, true},
      // Death leaves health at 0, never below.
      {"levelsGameMode", 0, Hit::Body, 500, 0, 0, true},
      {"4vs4gamemode", 0, Hit::Head, 0, 0, 0, true},
  };
  for (const auto& c : cases) {
    GameModeManager::GameMode = c.mode;
    BuildMatch();
    MonsterController* bot = AddBot("Shooter", std::string(Constants::OpponentsTeam), {0, 0, 10});
    RunFrames(2);
    // A head hit takes a flat 100, which cannot kill from 220, so the fatal head row starts at 90.
    user->MainHealth = c.hit == Hit::Head && c.dead ? 90 : 220;
    user->KelvarHealth = c.armour;
    switch (c.hit) {
      case Hit::Body:
        user->PlayerShut(c.power, bot->gameObject());
        break;
      case Hit::Head:
        user->PlayerShutOnHead(bot->gameObject());
        break;
      case Hit::Blast:
        user->DeclinePlayersHealth(static_cast<int>(c.power));
        break;
    }
    SCOPED_TRACE(std::string(c.mode) + " armour " + std::to_string(c.armour) + " power " +
                 std::to_string(c.power));
    EXPECT_EQ(user->MainHealth, c.healthAfter);
    EXPECT_EQ(user->KelvarHealth, c.armourAfter);
    EXPECT_EQ(user->IsDead(), c.dead);
    if (c.dead) {
      EXPECT_TRUE(GameManager::GetInstance()->IsUserDead);
    }
    // DeclinePlayersHealth is given no hitter, so a blast death has nobody to credit with the
    // kill.
    if (c.dead && c.hit != Hit::Blast) {
      EXPECT_EQ(bot->TotalKills, 1);
    }
  }
}

TEST_F(SoldierDamage, UserKilledByAHitterWithoutASoldierDiesWithoutAKiller) {
  BuildMatch();
  RunFrames(2);
  // A bare object with no soldier component: the death must still be counted when no killer can be
  // read from the hitter.
  GameObject* rock = GameObject::Create("FallingRock");
  user->MainHealth = 10;
  user->PlayerShut(100, rock);
  EXPECT_TRUE(user->IsDead());
  EXPECT_EQ(user->TotalDeaths, 1);
  EXPECT_EQ(user->MyLastKiller, "");
  user->PlayerShut(100, nullptr);  // already dead: nothing changes
  EXPECT_EQ(user->TotalDeaths, 1);
}

TEST_F(SoldierDamage, UsersFirstHitRestoresABotsFullHealthFirst) {
  GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  MonsterController::EnemiesHealth = 120;
  BuildMatch();
  MonsterController* mate = AddBot("Mate", std::string(Constants::PlayersTeam));
  MonsterController* foe = AddBot("Foe", std::string(Constants::OpponentsTeam));
  RunSeconds(1.1f);
  EXPECT_EQ(foe->MainHealth, 120);
  // The team-mate hits first to show that a bot's hit does not restore health: 120 - 50 = 70.
  foe->PlayerShut(50, mate->gameObject());
  EXPECT_EQ(foe->MainHealth, 70);
  foe->PlayerShut(30, user->gameObject());
  EXPECT_EQ(foe->MainHealth, 90);  // back to 120, then 30 off
  foe->PlayerShut(30, user->gameObject());
  EXPECT_EQ(foe->MainHealth, 60);  // only the first hit restores
}

TEST_F(SoldierDamage, HeadHitsOnBots) {
  GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  MonsterController::EnemiesHealth = 200;
  BuildMatch();
  MonsterController* mate = AddBot("Mate", std::string(Constants::PlayersTeam));
  MonsterController* foe = AddBot("Foe", std::string(Constants::OpponentsTeam));
  RunSeconds(1.1f);
  // Set by hand so that the user's head hit has a known size: 2 x 35 = 70, and 200 - 70 = 130.
  GameManager::GetInstance()->_bulletPowerValue = 35;
  foe->PlayerShutOnHead(user->gameObject());
  EXPECT_EQ(foe->MainHealth, 130);  // twice the user's bullet power
  foe->PlayerShutOnHead(mate->gameObject());
  EXPECT_EQ(foe->MainHealth, 80);  // a bot's head shot is 50
  // From 80 the two hits give 30 and then 0, not -20. The mate has landed three head hits by then
  // but is credited with one head shot, so the counter goes up for the kill, not for each hit.
  foe->PlayerShutOnHead(mate->gameObject());
  foe->PlayerShutOnHead(mate->gameObject());
  EXPECT_EQ(foe->MainHealth, 0);
  EXPECT_TRUE(foe->IsDead());
  EXPECT_EQ(mate->TotalHeadShots, 1);
  EXPECT_EQ(mate->TotalKills, 1);
  foe->PlayerShutOnHead(mate->gameObject());
  EXPECT_EQ(mate->TotalHeadShots, 1);  // the dead ignore hits
}

// A head hit is answered at once whoever fired it, a team-mate included, unlike a body hit.
TEST_F(SoldierDamage, ABotsHeadHitOnAnyBotMakesItFireBack) {
  struct Case {
    const char* name;
    bool hitterOnPlayersSide;
  } cases[] = {{"team-mate", true}, {"opponent", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each pass starts afresh, so the mode and the enemies' health are assigned again after the
    // restart and before the match is built.
    SimulateRestart();
    GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
    MonsterController::EnemiesHealth = 200;
    BuildMatch();
    MonsterController* mate = AddBot("Mate", std::string(Constants::PlayersTeam));
    MonsterController* hitter = AddBot(
        "Hitter",
        std::string(c.hitterOnPlayersSide ? Constants::PlayersTeam : Constants::OpponentsTeam));
    RunSeconds(1.1f);
    mate->MainHealth = 100;
    mate->PlayerShutOnHead(hitter->gameObject());
    EXPECT_EQ(mate->MainHealth, 50);
    EXPECT_TRUE(mate->_IsFighting);
    // Checked first because the next line dereferences it. The target is the object that carries
    // the body collider, which is what the bot aims at.
    ASSERT_TRUE(hitter->BodyCollider);
    EXPECT_EQ(mate->Target.get(), hitter->BodyCollider->gameObject());
  }
}

TEST_F(SoldierDamage, FriendlyFireHurtsButIsNotAnswered) {
  GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  MonsterController::EnemiesHealth = 100;  // the user's first hit restores this much
  BuildMatch();
  MonsterController* mate = AddBot("Mate", std::string(Constants::PlayersTeam));
  MonsterController* foe = AddBot("Foe", std::string(Constants::OpponentsTeam));
  RunSeconds(1.1f);
  mate->MainHealth = 40;
  // The user's first hit lifts the mate from 40 to 100 and then takes 20, hence 80. The mate stays
  // out of a fight until the opponent's hit below.
  mate->PlayerShut(20, user->gameObject());
  EXPECT_EQ(mate->MainHealth, 80);
  EXPECT_FALSE(mate->_IsFighting);
  mate->PlayerShut(20, foe->gameObject());
  EXPECT_TRUE(mate->_IsFighting);
}

TEST_F(SoldierDamage, RespawnedBotIgnoresHitsForItsFirstSecond) {
  BuildMatch();
  MonsterController* mate = AddBot("Mate", std::string(Constants::PlayersTeam));
  MonsterController* foe = AddBot("Foe", std::string(Constants::OpponentsTeam));
  RunSeconds(1.1f);
  foe->MainHealth = 10;
  foe->PlayerShut(20, user->gameObject());
  ASSERT_TRUE(foe->IsDead());
  // Lying 3.5 s, hidden 5 s.
  RunSeconds(3.4f);
  EXPECT_TRUE(foe->gameObject()->activeSelf());
  // Total since death is now 3.6 s, just past the 3.5 s lying time.
  RunSeconds(0.2f);
  EXPECT_FALSE(foe->gameObject()->activeSelf());
  // 8.4 s since death, just short of the 8.5 s at which lying and hiding are both over.
  RunSeconds(4.8f);
  EXPECT_FALSE(foe->gameObject()->activeSelf());
  // 8.6 s since death: the bot has been back for about 0.1 s, so the next hit falls inside its
  // first second.
  RunSeconds(0.2f);
  ASSERT_TRUE(foe->gameObject()->activeSelf());
  // A team-mate's hits, which never restore health, show what each hit takes.
  foe->MainHealth = 50;
  foe->PlayerShut(5, mate->gameObject());
  EXPECT_EQ(foe->MainHealth, 50);
  // Brings the time since the return to about 1.15 s, so the same hit now counts.
  RunSeconds(1.05f);
  foe->PlayerShut(5, mate->gameObject());
  EXPECT_EQ(foe->MainHealth, 45);
}
