/*
 * Tests who is credited for a kill and whether the victim comes back. Each test builds a match,
 * adds named bots and has the user kill them through the same damage calls a shot would use, then
 * reads the counters kept on the user and the victim. The double-kill window and the respawn both
 * run on simulated time, so the waits between kills are part of what is tested.
 */
#include <string>

#include "core/Constants.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDifficultyManager.h"
#include "match/LevelManagerGamePlay.h"
#include "support/SoldierArena.h"

using namespace engine;

namespace {

class KillCredit : public testing_support::SoldierArena {
 protected:
  MonsterController* Foe(const std::string& name) {
    MonsterController* foe = AddBot(name, std::string(Constants::OpponentsTeam));
    return foe;
  }
  // Health is set to 1 first, so one hit kills whatever the damage. The ASSERT leaves only this
  // helper when it fails; the calling test goes on.
  void Kill(MonsterController* victim, MonsterController* killer, bool head = false) {
    victim->MainHealth = 1;
    if (head)
      victim->PlayerShutOnHead(killer->gameObject());
    else
      victim->PlayerShut(5, killer->gameObject());
    ASSERT_TRUE(victim->IsDead());
  }
};

}  // namespace

TEST_F(KillCredit, RevengeOncePerLifeAndBruteForceEveryThirdKill) {
  BuildMatch();
  MonsterController* a = Foe("Alpha");
  MonsterController* b = Foe("Bravo");
  MonsterController* c = Foe("Charlie");
  MonsterController* d = Foe("Delta");
  RunSeconds(1.1f);
  // Revenge is matched by name: killing the soldier named as the user's last killer counts once.
  user->MyLastKiller = "Alpha";
  Kill(a, user);
  EXPECT_EQ(user->TotalKills, 1);
  EXPECT_EQ(user->TotalRevenge, 1);
  EXPECT_TRUE(user->RevengeTaken);
  RunSeconds(11.f);  // the double-kill window closes
  Kill(b, user);
  RunSeconds(11.f);
  Kill(c, user);
  EXPECT_EQ(user->BruteForceForUserPlayer, 1);  // the third kill of this life
  // Still 1 after two more kills, because neither victim was the last killer and the revenge of
  // this life is already taken.
  EXPECT_EQ(user->TotalRevenge, 1);
  // The user's death resets the count and the revenge.
  user->MainHealth = 1;
  user->PlayerShut(10, d->gameObject());
  EXPECT_EQ(user->MyLastKiller, "Delta");
  EXPECT_FALSE(user->RevengeTaken);
  EXPECT_EQ(user->_countForBruteForce, 0);
}

TEST_F(KillCredit, DoubleKillWindow) {
  BuildMatch();
  MonsterController* a = Foe("A");
  MonsterController* b = Foe("B");
  MonsterController* c = Foe("C");
  MonsterController* d = Foe("D");
  MonsterController* e = Foe("E");
  RunSeconds(1.1f);
  // Two kills in one frame make no double kill and do not restart the window.
  Kill(a, user);
  Kill(b, user);
  EXPECT_EQ(user->DoubleKill, 0);
  EXPECT_TRUE(user->countLastKill);
  RunSeconds(5.f);
  // The third kill comes 5 s after the first, inside the window, and makes one double kill. That
  // closes the window, so the next kill starts a new one instead of adding a second double kill.
  Kill(c, user);
  EXPECT_EQ(user->DoubleKill, 1);
  EXPECT_FALSE(user->countLastKill);
  // A kill opens a new window; one 10 s or more later finds it closed and opens another.
  Kill(d, user);
  RunSeconds(10.1f);
  EXPECT_FALSE(user->countLastKill);
  Kill(e, user);
  EXPECT_EQ(user->DoubleKill, 1);
  EXPECT_TRUE(user->countLastKill);
}

TEST_F(KillCredit, HeadShotKillOfATeamMateCountsAHeadShotButNoKill) {
  BuildMatch();
  MonsterController* mate = AddBot("Mate", std::string(Constants::PlayersTeam));
  RunSeconds(1.1f);
  // Sets the shot power for the head hit; the mate is at 1 health when it lands.
  GameManager::GetInstance()->_bulletPowerValue = 50;
  Kill(mate, user, true);
  EXPECT_EQ(user->TotalHeadShots, 1);
  EXPECT_EQ(user->TotalKills, 0);
  EXPECT_EQ(mate->TotalDeaths, 1);
  // The kill is still the user's for brute force and the double-kill window.
  EXPECT_EQ(user->_countForBruteForce, 1);
  EXPECT_TRUE(user->countLastKill);
}

TEST_F(KillCredit, RespawnRuleByModeAndLevelType) {
  struct Case {
    const char* mode;
    const char* type;
    int spawned;
    bool guard;
    bool shownAt5, shownAt9;
  } cases[] = {
      {"4vs4gamemode", "", 0, false, false, true},  // hidden at 3.5 s, back at 8.5 s
      {"levelsGameMode", "safeguardMode", 4, false, false, true},
      {"levelsGameMode", "safeguardMode", 5, false, false, false},  // hidden 4 s after death
      {"levelsGameMode", "killEnemyInTime", 2, false, false, true},
      {"levelsGameMode", "killEnemyInTime", 3, false, true, true},  // the body stays
      {"levelsGameMode", "rescuehostessmode", 0, true, true, true},
      {"levelsGameMode", "SniperMode", 0, false, true, true},
      {"menu", "", 0, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + "/" + c.type + " " + std::to_string(c.spawned));
    GameModeManager::GameMode = c.mode;
    LevelDesigner::CurrentLevelType = c.type;
    BuildMatch();
    // The limits are set after each BuildMatch, so every row starts from the same ones. In a
    // safeguard level a foe returns with 4 of 5 spawned but not with 5; in a timed level with 2
    // against the 3 kills needed, but not with 3.
    LevelDifficultyManager::GetInstance()->NumberOfEnemies = 5;
    LevelManagerGamePlay::GetInstance()->KillsNeededThisLevel = 3;
    LevelManagerGamePlay::GetInstance()->TotalPlayersInstantiated = c.spawned;
    MonsterController* foe = Foe("Foe");
    foe->IsGuardForHostessLevel = c.guard;
    RunSeconds(1.1f);
    Kill(foe, user);
    // Two looks tell the outcomes apart: hidden at 5 s and shown at 9 s is a respawn, hidden at
    // both is gone for good, shown at both is a body that was never hidden.
    RunSeconds(5.f);
    EXPECT_EQ(foe->gameObject()->activeSelf(), c.shownAt5);
    RunSeconds(4.f);
    EXPECT_EQ(foe->gameObject()->activeSelf(), c.shownAt9);
  }
}
