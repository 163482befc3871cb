/*
 * Checks the result panel of a campaign level: its texts, the rows shown for each mission type and
 * the stars struck over time. A test puts a level record into the static LevelDesigner fields,
 * builds the end scene, ends the level through end or winner, then lets time run and reads result.
 * The record must be in place before BuildEnd, because the clock already shows its time when
 * BuildEnd returns.
 */
#include <string>

#include "combat/MonsterController.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/GameFinishedManager.h"
#include "match/GameModeManager.h"
#include "match/LevelCompletedDisplay.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "match/LevelManagerGamePlay.h"
#include "match/Timer.h"
#include "match/WinnerDisplayManager.h"
#include "missions/RescueHostessLevel.h"
#include "support/MatchEndArena.h"

using namespace engine;

namespace {

class LevelResult : public testing_support::MatchEndArena {
 protected:
  void SetUp() override {
    MatchEndArena::SetUp();
    GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  }
  // A campaign level record of `type`, `seconds` long.
  void Level(int number, const std::string& type, int seconds) {
    // The level list survives scene loads, as the persistent root does.
    record = GameObject::Create("Level")->AddComponent<LevelDetailsForCampaign>();
    DontDestroyOnLoad(record->gameObject());
    record->ThisLevelNumber = number;
    record->TimeAlocated = seconds;
    record->NumberOfEnemies = 8;
    record->NumberOfTents = 3;
    LevelDesigner::CurrentLevelDetails = record;
    LevelDesigner::CurrentLevelNumberValue = number;
    LevelDesigner::CurrentLevelType = type;
  }
  bool RowShown(const Ref<Text>& text) const {
    // A row is the parent of its value text and is hidden as a whole, so the parent's own flag is
    // read and not the text's.
    return text->transform()->parent()->gameObject()->activeSelf();
  }
  int StarsShown() const {
    int shown = 0;
    for (const auto& star : result->StarsToStrike) shown += star->gameObject()->activeSelf();
    return shown;
  }
  LevelDetailsForCampaign* record = nullptr;
};

TEST_F(LevelResult, AWonLevelStrikesItsStarsEverySixTenthsOfASecond) {
  Level(1, "SniperMode", 150);
  BuildEnd();
  EXPECT_EQ(clock->TimerText->text, "2:30");
  clock->RunCounter(true);
  // Twenty seconds on the running clock give the taken time of 0:20.
  RunSeconds(20.f, 0.25f);
  end->LevelCompleted();
  // The panel opens three seconds after a win. The extra 0.02 lands just past the first star, so
  // each later wait of 0.6 also ends just past one strike.
  RunSeconds(3.02f);
  ASSERT_TRUE(winner->LevelFinishedDisplay->activeSelf());
  EXPECT_EQ(result->SuccessOrFailed->text, "SNIPER TUTORIAL COMPLETED");
  EXPECT_EQ(result->CurrentLevel->text, "LEVEL: 1");
  EXPECT_EQ(result->SuccessBG->sprite, result->VictoryImage);
  EXPECT_EQ(result->TotalAvailableTime->text, ": 2:30");
  EXPECT_EQ(result->TotalTakenTime->text, ": 0:20");
  EXPECT_EQ(result->TotalEnemies->text, ": 8");
  EXPECT_EQ(StarsShown(), 1) << "the first star as the panel shows";
  RunSeconds(0.6f);
  EXPECT_EQ(StarsShown(), 2);
  RunSeconds(0.6f);
  EXPECT_EQ(StarsShown(), 3);
  EXPECT_EQ(LevelManagerGamePlay::GetInstance()->StarsThisLevel, 3);
  for (auto* text : {&result->TotalAvailableTime, &result->TotalTakenTime, &result->TotalKills,
                     &result->TotalEnemies, &result->TotalHeadShots})
    EXPECT_TRUE(RowShown(*text));
  EXPECT_FALSE(RowShown(result->TotalDeaths));
}

TEST_F(LevelResult, AFailedLevelStrikesNoStar) {
  Level(4, "explosionMode", 125);
  BuildEnd();
  end->GameFinished();
  // Strikes 0.6 apart would all be done within 1.2 seconds, so no star after two means none was
  // started.
  RunSeconds(2.f);
  EXPECT_EQ(result->SuccessOrFailed->text, "MISSION FAILED");
  EXPECT_EQ(result->SuccessOrFailed->color, glm::vec4(1.f, 0.f, 0.f, 1.f));
  EXPECT_EQ(result->TotalAvailableTime->text, ": 2:05");
  EXPECT_EQ(result->TotalEnemies->text, ": 3") << "a fire level counts its tents";
  EXPECT_EQ(StarsShown(), 0);
  EXPECT_EQ(LevelManagerGamePlay::GetInstance()->StarsThisLevel, 0);
}

TEST_F(LevelResult, RowsByMissionType) {
  for (int dead : {0, 2}) {
    Level(6, "rescuehostessmode", 180);
    BuildEnd();
    // Set before GameFinished, as the row is read right after it: 0 hides the row, 2 shows it as a
    // bare "2".
    GameObject::Create("Rescue")->AddComponent<RescueHostessLevel>()->TotalDeadHostages = dead;
    end->GameFinished();
    EXPECT_EQ(RowShown(result->HostagesKilled), dead > 0);
    if (dead) {
      EXPECT_EQ(result->HostagesKilled->text, "2");
    }
    EXPECT_FALSE(RowShown(result->TotalEnemies));
    EXPECT_TRUE(RowShown(result->TotalTakenTime));
  }
  Level(7, "safeguardMode", 180);
  BuildEnd();
  end->GameFinished();
  EXPECT_TRUE(RowShown(result->TotalEnemies));
  EXPECT_FALSE(RowShown(result->TotalAvailableTime));
}

TEST_F(LevelResult, StarsStayInRangeOfTheStarList) {
  Level(3, "SniperMode", 150);
  BuildEnd();
  // Three stars are earned but the list holds one, so an unchecked second strike would index past
  // its end. The stored count still has to be 3.
  result->StarsToStrike.resize(1);
  winner->LevelSuccessDisplay();
  RunSeconds(2.f);
  EXPECT_EQ(StarsShown(), 1);
  EXPECT_EQ(LevelManagerGamePlay::GetInstance()->StarsThisLevel, 3);
}

}  // namespace
