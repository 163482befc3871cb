/*
 * Plays the sniper and safeguard missions in a match assembled by hand, without loading a map. A
 * shared fixture creates the level record, user, difficulty, kill counter and finish objects and
 * publishes them through static pointers. The two derived fixtures then fill an inactive mission
 * object and switch it on last, so the mission component starts with its positions, template and
 * buttons already in place. The tests act through public calls such as a bot hit, a near miss or a
 * press of the sit button, let simulated or real time pass, and read the outcome from fields,
 * label texts, call counters and the engine log.
 */
#include <gtest/gtest.h>

#include "combat/JoyStickTouchManager.h"
#include "combat/MonsterController.h"
#include "combat/PlayerBoyController.h"
#include "combat/SourceAndDestinationCoordinates.h"
#include "engine/Engine.h"
#include "engine/presentation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/GameFinishedManager.h"
#include "match/GameManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "match/LevelDifficultyManager.h"
#include "match/LevelManagerGamePlay.h"
#include "match/Timer.h"
#include "missions/SafeGuardLevel.h"
#include "missions/SafeGuardLevelPositions.h"
#include "missions/SniperLevelBotsManager.h"
#include "missions/SniperLevelManager.h"
#include "missions/SniperLevelPositions.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// A campaign level's match state without the HUD: the record, the user, the finish.
class MissionLevel : public testing_support::EngineFixture {
 protected:
  // Call this before a mission object is switched on, because it fills the static pointers that
  // the tests later read results through. A second call in one test points them at new objects,
  // which is how the near-miss test plays two levels in a row.
  void SetUpLevel(LevelDetailsForCampaign::LevelMode mode, int enemies, int levelNumber = 10) {
    record = GameObject::Create("Record")->AddComponent<LevelDetailsForCampaign>();
    record->ModeForThisLevel = mode;
    record->NumberOfEnemies = enemies;
    record->OpponentsSpeed = 0;
    LevelDesigner::CurrentLevelDetails = record;
    LevelDesigner::CurrentLevelNumberValue = levelNumber;
    match = GameObject::Create("GameManager")->AddComponent<GameManager>();
    GameManager::Instance = match;
    user = GameObject::Create("User");
    user->SetTag("Player");
    soldier = user->AddComponent<MonsterController>();
    soldier->IsUserPlayer = true;
    match->Player = user;
    // Together with the life of 100 set below, this gives the numbers of the hit test: one body
    // hit leaves 100 - 60 = 40.
    match->_bulletPowerValue = 60;
    difficulty = GameObject::Create("Difficulty")->AddComponent<LevelDifficultyManager>();
    difficulty->OpponentsLife = 100;
    LevelDifficultyManager::Instance = difficulty;
    level = GameObject::Create("Level")->AddComponent<LevelManagerGamePlay>();
    LevelManagerGamePlay::Instance = level;
    finish = GameObject::Create("Finish")->AddComponent<GameFinishedManager>();
    GameFinishedManager::Instance = finish;
  }
  // A route point with its end as first child.
  SourceAndDestinationCoordinates* Route(GameObject* under, glm::vec3 from, glm::vec3 to) {
    // The point is placed before its end is created, since moving a parent afterwards would carry
    // the child along. The component is added last, when both places are known.
    GameObject* p = GameObject::Create("Route", under->transform());
    p->transform()->SetPosition(from);
    GameObject::Create("End", p->transform())->transform()->SetPosition(to);
    return p->AddComponent<SourceAndDestinationCoordinates>();
  }

  // Plain pointers to components held by engine objects; the fixture does not delete them.
  LevelDetailsForCampaign* record = nullptr;
  GameManager* match = nullptr;
  GameObject* user = nullptr;
  MonsterController* soldier = nullptr;
  LevelDifficultyManager* difficulty = nullptr;
  LevelManagerGamePlay* level = nullptr;
  GameFinishedManager* finish = nullptr;
};

// The template's root is inactive, so a bot made from it stays hidden until the manager places it.
// The tests with fewer enemies than bots rely on this to tell placed bots from spare ones.
engine::Prefab TargetBot() {
  return {"Bot", [](GameObject& root) {
            root.AddComponent<SniperLevelBotsManager>();
            root.SetActive(false);
          }};
}

class Sniper : public MissionLevel {
 protected:
  // Builds one position set with the given number of routes and starts the manager on it. Zero
  // routes is a valid argument and gives an empty set.
  void SetUpSniper(int enemies, int routes) {
    SetUpLevel(LevelDetailsForCampaign::LevelMode::SniperMode, enemies);
    auto* holder = GameObject::Create("SniperLevelPositions")->AddComponent<SniperLevelPositions>();
    GameObject* setObject = GameObject::Create("Set", holder->transform());
    setObject->SetActive(false);
    set = setObject->AddComponent<SniperLevelPositionsManager>();
    set->PlayersPosition = GameObject::Create("Spot", setObject->transform());
    set->PlayersPosition->transform()->SetPosition({1.f, 5.f, 2.f});
    // Route i starts at x = 10 * i, so route 2 starts at (20, 0, 30). The distinct starts let a
    // test recognise a bot's route by its position; the ends are the same.
    for (int i = 0; i < routes; ++i)
      set->SourceAndDestinations.emplace_back(
          Route(setObject, {10.f * static_cast<float>(i), 0.f, 30.f}, {0.f, 0.f, 40.f}));
    holder->Positions = {set};
    GameObject* root = GameObject::Create("SniperMission");
    // Kept inactive while the template, the first bot and the kill label are assigned, so the
    // manager does not start with empty fields.
    root->SetActive(false);
    manager = root->AddComponent<SniperLevelManager>();
    manager->BotTemplate = TargetBot();
    manager->Bot1 = engine::Instantiate(manager->BotTemplate, root->transform());
    manager->PlayersKills = GameObject::Create("Kills")->AddComponent<engine::Text>();
    root->SetActive(true);
    RunFrames(3);
  }
  SniperLevelBotsManager* Bot(int i) {
    return manager->AllBots[static_cast<std::size_t>(i)]->GetComponent<SniperLevelBotsManager>();
  }
  SniperLevelPositionsManager* set = nullptr;
  SniperLevelManager* manager = nullptr;
};

// Bot i takes route (i + 1) % 3: bots 0 and 1 get 1 and 2, bot 2 wraps to 3 % 3 = 0, and bot 3
// shares route 1 with bot 0.
TEST_F(Sniper, FourBotsOnThreeRoutesTakeRoutesOneTwoZeroOne) {
  SetUpSniper(4, 3);
  ASSERT_EQ(manager->AllBots.size(), 4u);
  const int expected[] = {1, 2, 0, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Bot(i)->_thisSourceAndDestination.get(),
              set->SourceAndDestinations[static_cast<std::size_t>(expected[i])].get())
        << i;
    // The comparison is exact, so a bot must still stand on its route's start after the frames run
    // by the set-up. The record's opponent speed is 0.
    EXPECT_EQ(Bot(i)->transform()->position(),
              set->SourceAndDestinations[static_cast<std::size_t>(expected[i])]->Source);
  }
  EXPECT_EQ(user->transform()->position(), glm::vec3(1.f, 5.f, 2.f));
  EXPECT_EQ(level->KillsNeededThisLevel, 4);
}

// The manager holds four bots whatever the enemy count; the count decides how many of them are
// shown and what the label gives as the goal.
TEST_F(Sniper, TwoEnemiesPlaceTwoOfFourBots) {
  SetUpSniper(2, 3);
  ASSERT_EQ(manager->AllBots.size(), 4u);
  EXPECT_TRUE(manager->AllBots[0]->activeSelf());
  EXPECT_TRUE(manager->AllBots[1]->activeSelf());
  EXPECT_FALSE(manager->AllBots[2]->activeSelf());
  EXPECT_FALSE(manager->AllBots[3]->activeSelf());
  EXPECT_EQ(manager->PlayersKills->text, "0/2");
}

// Seven enemies are cut to the four bots there are. The manager's total, the kills needed and the
// label must agree on 4, because a goal of 7 could not be reached with four bots.
TEST_F(Sniper, MoreThanFourEnemiesCountFourSoTheLevelCanBeWon) {
  SetUpSniper(7, 2);
  EXPECT_EQ(manager->_totalEnemies, 4);
  EXPECT_EQ(level->KillsNeededThisLevel, 4);
  EXPECT_EQ(manager->PlayersKills->text, "0/4");
}

TEST_F(Sniper, ASetWithoutRoutesPlacesNoBot) {
  // Cleared before the set-up, because the report is written while the manager starts inside it.
  engine::Log::Clear();
  SetUpSniper(2, 0);
  for (auto& bot : manager->AllBots) EXPECT_FALSE(bot->activeSelf());
  EXPECT_TRUE(engine::Log::Contains("no bot route"));
}

// Follows one bot from 100 to 40 to 0 and checks that kills, head shots and label move with the
// death, not with the hit. One kill of two must not finish the level yet.
TEST_F(Sniper, BodyHitWoundsHeadHitKillsAndTheWinComesOnce) {
  SetUpSniper(2, 3);
  SniperLevelBotsManager* first = Bot(0);
  EXPECT_EQ(first->MainHealthSnipersBot, 100);
  first->BotHit(false);
  EXPECT_EQ(first->MainHealthSnipersBot, 40);
  EXPECT_FALSE(first->_isdead);
  first->BotHit(true);  // 120: floored at 0
  EXPECT_EQ(first->MainHealthSnipersBot, 0);
  EXPECT_TRUE(first->_isdead);
  EXPECT_EQ(soldier->TotalKills, 1);
  EXPECT_EQ(soldier->TotalHeadShots, 1);
  EXPECT_EQ(manager->PlayersKills->text, "1/2");
  first->BotHit(true);  // dead: ignored
  EXPECT_EQ(soldier->TotalKills, 1);
  EXPECT_EQ(finish->LevelCompletedCalls, 0);
  // Two head hits make one kill, whichever of them is fatal. The total of 2 and the single
  // completion call show that a surplus hit counts nothing.
  Bot(1)->BotHit(true);
  Bot(1)->BotHit(true);
  EXPECT_EQ(finish->LevelCompletedCalls, 1);
  EXPECT_EQ(level->TotalKillsThisLevel, 2);
  // The dead bot goes 4 s after its death.
  RunSeconds(4.1f);
  EXPECT_FALSE(first->gameObject()->activeSelf());
}

// With one enemy, bots 2 and 3 stay hidden. Hits on them must not count, or the level's goal of
// one kill would be met without touching the placed bot.
TEST_F(Sniper, UnplacedBotsAreNoTargets) {
  SetUpSniper(1, 3);
  Bot(2)->BotHit(true);
  Bot(3)->BotHit(false);
  EXPECT_EQ(soldier->TotalKills, 0);
  EXPECT_EQ(manager->_totalKilled, 0);
  EXPECT_EQ(finish->LevelCompletedCalls, 0);
}

// Brackets the pause from both sides: level 39 is checked 5.9 s and 6.1 s after the miss, level 40
// at 1.9 s and 2.1 s.
TEST_F(Sniper, NearMissPausesSixSecondsBeforeLevelFortyTwoFrom) {
  for (int number : {39, 40}) {
    SetUpSniper(1, 3);
    // Set after the set-up, which writes its default level number of 10.
    LevelDesigner::CurrentLevelNumberValue = number;
    SniperLevelBotsManager* bot = Bot(0);
    RunSeconds(0.3f);
    bot->BulletMissed();
    EXPECT_TRUE(bot->_nearMissRunning);
    bot->BulletMissed();  // ignored: one pause at a time
    const float pause = number < 40 ? 6.f : 2.f;
    RunSeconds(pause - 0.1f);
    EXPECT_TRUE(bot->_nearMissRunning) << number;
    RunSeconds(0.2f);
    EXPECT_FALSE(bot->_nearMissRunning) << number;
    // The first level's mission must be gone before the next pass builds its own; the frame that
    // follows lets the destruction take effect.
    engine::Destroy(manager->gameObject());
    RunFrames(1);
  }
}

class SafeGuard : public MissionLevel {
 protected:
  // Builds the post, the attackers' routes, the clock, the user's body and the sit button, and
  // then starts the mission. Zero routes is allowed and leaves the route list empty.
  void SetUpSafeGuard(int routes) {
    SetUpLevel(LevelDetailsForCampaign::LevelMode::SafeGuard, 5);
    auto* holder =
        GameObject::Create("SafeGuardLevelPositions")->AddComponent<SafeGuardLevelPositions>();
    GameObject* setObject = GameObject::Create("Set", holder->transform());
    setObject->SetActive(false);
    set = setObject->AddComponent<SafeGuardPositionsManager>();
    set->PlayersInitPosition = GameObject::Create("Post", setObject->transform());
    set->PlayersInitPosition->transform()->SetPosition({3.f, 0.f, -4.f});
    for (int i = 0; i < routes; ++i)
      set->SourcesAndDestination.emplace_back(
          Route(setObject, {10.f * static_cast<float>(i), 0.f, 30.f}, {0.f, 0.f, 0.f}));
    holder->Positions = {set};
    clock = GameObject::Create("Clock")->AddComponent<Timer>();
    Timer::Instance = clock;
    body = user->AddComponent<PlayerBoyController>();
    PlayerBoyController::Instance = body;
    body->LeanControllerAnimator = GameObject::Create("Lean")->AddComponent<engine::Animator>();
    GameObject* button = GameObject::Create("SitButton");
    sit = button->AddComponent<engine::Button>();
    button->AddComponent<engine::Image>();
    // The mission is handed the button alone, so hint, image and animator have to hang on it. Hint
    // and animator start switched off, which lets a test see a press turn them on.
    hint = GameObject::Create("Hint", button->transform());
    hint->SetActive(false);
    button->AddComponent<engine::Animator>()->SetEnabled(false);
    GameObject* root = GameObject::Create("SafeGuardMission");
    root->SetActive(false);
    mission = root->AddComponent<SafeGuardLevel>();
    mission->SitButton = sit;
    root->SetActive(true);
    RunFrames(1);
  }
  SafeGuardPositionsManager* set = nullptr;
  SafeGuardLevel* mission = nullptr;
  Timer* clock = nullptr;
  PlayerBoyController* body = nullptr;
  engine::Button* sit = nullptr;
  GameObject* hint = nullptr;
};

// The route counter starts past route 0 and wraps at the number of routes: 1, 2, 3 % 3 = 0, 1, 2.
// The later checks show what the start itself did: it moved the user to his post and stopped the
// clock.
TEST_F(SafeGuard, AttackersTakeRoutesCyclicallyFromRouteOne) {
  SetUpSafeGuard(3);
  const int expected[] = {1, 2, 0, 1, 2};
  for (int e : expected)
    EXPECT_EQ(mission->GetNextCoordinateForEnemy(),
              set->SourcesAndDestination[static_cast<std::size_t>(e)].get());
  EXPECT_EQ(user->transform()->position(), glm::vec3(3.f, 0.f, -4.f));
  EXPECT_EQ(mission->InitialPlayersPosition.get(), set->PlayersInitPosition.get());
  EXPECT_FALSE(clock->enabled());
}

TEST_F(SafeGuard, WithoutRoutesTheBotKeepsItsOwn) {
  SetUpSafeGuard(0);
  // Cleared after the set-up, so the report found below must come from the request for a route.
  engine::Log::Clear();
  EXPECT_EQ(mission->GetNextCoordinateForEnemy(), nullptr);
  EXPECT_TRUE(engine::Log::Contains("no attackers' route"));
}

// The button's look changes at once on the second press, but the user stands up later. He still
// sits 0.6 s after the last press and stands at 0.8 s.
TEST_F(SafeGuard, PressSeatsAndPulsesSecondPressStandsAfterRealSeconds) {
  SetUpSafeGuard(3);
  mission->Sit(false);
  EXPECT_TRUE(body->SittingToReload);
  EXPECT_TRUE(hint->activeSelf());
  EXPECT_TRUE(sit->GetComponent<engine::Animator>()->enabled());
  EXPECT_EQ(sit->GetComponent<engine::Image>()->sprite, mission->StandButtonSprite);
  engine::Time::timeScale = 0.f;  // the stand-up counts real time
  mission->Sit(false);
  EXPECT_FALSE(hint->activeSelf());
  EXPECT_EQ(sit->GetComponent<engine::Image>()->sprite, mission->SitButtonSprite);
  RunRealSeconds(0.5f);
  EXPECT_TRUE(body->SittingToReload);
  mission->Sit(false);  // still "seated": stands again, the timer restarts
  // This is 1.1 s after the first stand-up press. Without the restart that first timer would have
  // run out by now and he would already stand.
  RunRealSeconds(0.6f);
  EXPECT_TRUE(body->SittingToReload);
  RunRealSeconds(0.2f);
  EXPECT_FALSE(body->SittingToReload);
  // The time scale is global and has to be put back for the tests that follow.
  engine::Time::timeScale = 1.f;
}

// The argument tells a button press (false) from the reload's own call (true). Here the choice to
// sit comes first, so the reload's closing call finds him seated and has to stand him up, which is
// done within 0.75 s.
TEST_F(SafeGuard, AReloadWhileSeatedByChoiceStandsHimAtItsEnd) {
  SetUpSafeGuard(3);
  mission->Sit(false);
  // The reload start sits only a standing user; its end stands him up.
  if (!body->SittingToReload) mission->Sit(true);
  EXPECT_TRUE(body->SittingToReload);
  mission->Sit(true);
  RunRealSeconds(0.75f);
  EXPECT_FALSE(body->SittingToReload);
  // An automatic sit does not pulse the button.
  mission->Sit(true);
  EXPECT_FALSE(hint->activeSelf());
}

// Runs 600 s in steps of 0.1 s, ten times the one minute given to the clock. The sum of 0 means
// that neither a win nor a loss was reported.
TEST_F(SafeGuard, TheClockNeverRunsOut) {
  SetUpSafeGuard(3);
  clock->ThisLevelTotalMinuteTime = 1;
  RunSeconds(600.f, 0.1f);
  EXPECT_FALSE(clock->enabled());
  EXPECT_EQ(finish->LevelCompletedCalls + finish->LifeFinishedCalls, 0);
}

}  // namespace
