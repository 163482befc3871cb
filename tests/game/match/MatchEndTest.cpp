/*
 * Checks what the end of a match decides and stores: the winner, the scoreboard, the adapted
 * difficulty, the win count and the unlocked level. BuildEnd makes the scene, a test fills in
 * soldiers' totals or static difficulty values, and GameFinished or LevelCompleted on end closes
 * the match. A campaign win comes from LevelCompleted, while a team match is decided by
 * GameFinished from the totals. The first ending holds: later calls of either kind must not change
 * the outcome.
 */
#include <string>

#include "combat/BotsShootController.h"
#include "combat/MonsterController.h"
#include "core/Constants.h"
#include "core/PlayerPrefsValuesAll.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "match/GameFinishedManager.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/PlayersProfileForWinnerDisplay.h"
#include "match/Timer.h"
#include "match/WinnerDisplayManager.h"
#include "support/MatchEndArena.h"

using namespace engine;

namespace {

class MatchEnd : public testing_support::MatchEndArena {
 protected:
  // One team-mate beside the user and one opponent carry the team's sums.
  void Scores(int ourDeaths, int theirDeaths, int ourKills, int theirKills, int ourHeads,
              int theirHeads) {
    MonsterController* mate = AddMate("Mate");
    MonsterController* foe = AddFoe("Foe");
    mate->TotalDeaths = ourDeaths;
    mate->TotalKills = ourKills;
    mate->TotalHeadShots = ourHeads;
    foe->TotalDeaths = theirDeaths;
    foe->TotalKills = theirKills;
    foe->TotalHeadShots = theirHeads;
  }
  static void Difficulty(float health, float magazine) {
    MonsterController::EnemiesHealth = health;
    MonsterController::MaxBulletInMagazine = magazine;
  }
};

TEST_F(MatchEnd, TheWinnerByDeathsThenKillsThenHeadshots) {
  // Fewer deaths win first, so 10 to 12 beats 1 kill to 30. Equal deaths pass the choice to kills,
  // where 15 to 16 loses despite nine headshots, and equal kills pass it to headshots, where 3 to
  // 4 loses. A full tie, as in the second row, goes to the user's team.
  struct Case {
    int ourDeaths, theirDeaths, ourKills, theirKills, ourHeads, theirHeads;
    bool won;
  } cases[] = {
      {10, 12, 1, 30, 0, 9, true},   {12, 12, 15, 15, 4, 4, true}, {12, 12, 15, 15, 3, 4, false},
      {12, 12, 15, 16, 9, 0, false}, {12, 10, 30, 1, 9, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.ourDeaths) + ":" + std::to_string(c.theirDeaths) + " " +
                 std::to_string(c.ourKills) + ":" + std::to_string(c.theirKills) + " " +
                 std::to_string(c.ourHeads) + ":" + std::to_string(c.theirHeads));
    BuildEnd();
    Scores(c.ourDeaths, c.theirDeaths, c.ourKills, c.theirKills, c.ourHeads, c.theirHeads);
    end->GameFinished();
    EXPECT_EQ(GameManager::IsGameWon, c.won);
    EXPECT_EQ(winner->_hasPlayersTeamWin, c.won);
    EXPECT_EQ(winner->VictoryText->text, c.won ? "VICTORY" : "DEFEAT");
    EXPECT_EQ(winner->PlayersTeamTotalKills->text, std::to_string(c.ourKills));
    // Row 4 follows the four soldier rows and holds the team's sums.
    EXPECT_EQ(winner->EnemiesList[4]->Death->text, std::to_string(c.theirDeaths));
    EXPECT_EQ(winner->EnemiesList[4]->Name->text, "Total");
    EXPECT_TRUE(winner->WinnersPanel4Vs4->activeSelf()) << "the team end shows it at once";
  }
}

TEST_F(MatchEnd, ScoreboardSortsByKillsAndFillsAtMostFourRows) {
  BuildEnd();
  MonsterController* best = AddMate("Best");
  best->TotalKills = 9;
  for (int i = 0; i < 6; ++i) AddFoe("Foe" + std::to_string(i))->TotalKills = i;
  user->TotalKills = 9;
  end->GameFinished();
  EXPECT_EQ(winner->PlayersList[0]->Name->text, "Best");
  EXPECT_EQ(winner->PlayersList[1]->Name->text, "You");
  EXPECT_EQ(winner->EnemiesList[0]->Kills->text, "5");
  EXPECT_EQ(winner->EnemiesList[3]->Kills->text, "2");
  // Six foes hold 15 kills, but the total adds the four rows shown, leaving out the foes with 1
  // and 0.
  EXPECT_EQ(winner->OpponentsTeamTotalKills->text, "14") << "5 + 4 + 3 + 2";
  EXPECT_TRUE(winner->isUserATopRankedPlayer) << "tied for most kills";

  BuildEnd();
  AddMate("Best")->TotalKills = 3;
  user->TotalKills = 2;
  end->GameFinished();
  EXPECT_FALSE(winner->isUserATopRankedPlayer);
}

TEST_F(MatchEnd, DifficultyAdaptsAndTheHealthAndMagazineAreStored) {
  // A win adds 5 health and 1 bullet, but health at 130 stays. A loss takes 10 health and 2
  // bullets. The limit is tested before subtracting: 95 and 6 still drop to 85 and 4, while 90 and
  // 5 are left as they are.
  struct Case {
    float health, magazine;
    bool won;
    int storedHealth, storedMagazine;
  } cases[] = {{120, 12, true, 125, 13},
               {130, 12, true, 130, 13},
               {120, 12, false, 110, 10},
               {95, 6, false, 85, 4},
               {90, 5, false, 90, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.health) + (c.won ? " won" : " lost"));
    BuildEnd();
    Difficulty(c.health, c.magazine);
    MonsterController::ShootDelayTimeMax = 0.6f;
    BotsShootController::ShootDelayTimeMax = 0.3f;
    if (c.won)
      Scores(0, 1, 0, 0, 0, 0);
    else
      Scores(1, 0, 0, 0, 0, 0);
    end->GameFinished();
    EXPECT_EQ(Prefs::GetInt(Constants::EnemiesHealth), c.storedHealth);
    EXPECT_EQ(Prefs::GetInt(Constants::EnemiesMaxBulletsInMagazine), c.storedMagazine);
    // A win shortens the delay by 0.02 and a loss lengthens it by 0.03. The bots' own 0.3 is
    // already too short for a win to cut, but a loss still makes it 0.33.
    const float max = c.won ? 0.58f : 0.63f;
    EXPECT_FLOAT_EQ(Prefs::GetFloat(Constants::EnemiesShootDelayTimeMax), max);
    EXPECT_FLOAT_EQ(BotsShootController::ShootDelayTimeMax, c.won ? 0.3f : 0.33f)
        << "each delay is tested by itself";
  }
}

TEST_F(MatchEnd, AWinCountsOnceAndUnlocksTheNextLevel) {
  GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  LevelDesigner::CurrentLevelNumberValue = 1;
  BuildEnd();
  end->LevelCompleted();
  // The repeated success and the late GameFinished both arrive after the end, so the win count has
  // to stay 1.
  end->LevelCompleted();
  end->GameFinished();
  EXPECT_EQ(PlayerPrefsValuesAll::TotalGameWinCampaignMode, 1);
  EXPECT_EQ(Prefs::GetInt(Constants::NewModesCurrentHighestLevel), 2);
  EXPECT_TRUE(GameManager::NewLevelUnlocked);
  EXPECT_TRUE(GameManager::IsGameWon);
  EXPECT_FALSE(clock->IsLevelFailed);

  BuildEnd();
  // Winning level 3 again must not pull the stored highest level down from 7 to 4.
  Prefs::SetInt(Constants::NewModesCurrentHighestLevel, 7);
  LevelDesigner::CurrentLevelNumberValue = 3;
  end->LevelCompleted();
  EXPECT_EQ(Prefs::GetInt(Constants::NewModesCurrentHighestLevel), 7);
  EXPECT_FALSE(GameManager::NewLevelUnlocked);
}

TEST_F(MatchEnd, ASuccessAfterTheLevelWasLostChangesNothing) {
  GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  BuildEnd();
  end->GameFinished();
  EXPECT_TRUE(clock->IsLevelFailed);
  EXPECT_TRUE(winner->LevelFinishedDisplay->activeSelf()) << "the failed form at once";
  end->LevelCompleted();
  EXPECT_FALSE(GameManager::IsGameWon);
  EXPECT_EQ(PlayerPrefsValuesAll::TotalGameWinCampaignMode, 0);
  // The key itself must be absent, since reading a missing value would not tell a skipped write
  // from a stored default.
  EXPECT_FALSE(Prefs::HasKey(Constants::NewModesCurrentHighestLevel));
}

TEST_F(MatchEnd, ACampaignWinShowsItsResultThreeSecondsLater) {
  GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  BuildEnd();
  end->LevelCompleted();
  // The match counts as finished at once; only the panel waits the three seconds.
  EXPECT_TRUE(GameManager::GetInstance()->IsGameFinished);
  RunSeconds(2.9f);
  EXPECT_FALSE(winner->LevelFinishedDisplay->activeSelf());
  RunSeconds(0.2f);
  EXPECT_TRUE(winner->LevelFinishedDisplay->activeSelf());
  EXPECT_TRUE(end->UICamera->activeSelf());

  winner->OpenAchievementPanel();
  EXPECT_FALSE(winner->LevelFinishedDisplay->activeSelf());
  EXPECT_TRUE(winner->AchievementPanel->activeSelf());
}

}  // namespace
