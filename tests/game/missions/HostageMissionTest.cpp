/*
 * Checks the hostage mission: when the group counts as arrived, how deaths lead to a warning and
 * then to defeat, and when the guard sequence and the wait prompt run. The level object counts
 * deaths and running arrival checks, while the rescue point judges distance and holds the static
 * GameFinished flag, which also tells the level to stop reacting to deaths. The fixture links them
 * to three hostages and runs two frames, so each test begins after start-up.
 */
#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "engine/Engine.h"
#include "match/GameFinishedManager.h"
#include "match/GameManager.h"
#include "missions/HostessController.h"
#include "missions/RescueHostessLevel.h"
#include "missions/RescueModeGameFinisher.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

class Hostage : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    match = GameObject::Create("GameManager")->AddComponent<GameManager>();
    GameManager::Instance = match;
    user = GameObject::Create("User");
    user->SetTag("Player");
    match->Player = user;
    finish = GameObject::Create("Finish")->AddComponent<GameFinishedManager>();
    GameFinishedManager::Instance = finish;
    GameObject* root = GameObject::Create("RescueMission");
    level = root->AddComponent<RescueHostessLevel>();
    GameObject** hostages[] = {&h[0], &h[1], &h[2]};
    for (int i = 0; i < 3; ++i) {
      *hostages[i] = GameObject::Create("Hostage" + std::to_string(i + 1));
      c[i] = (*hostages[i])->AddComponent<HostessController>();
    }
    // The hostages are handed over before the first frame runs, so the level has them when it
    // starts.
    level->Hostess1 = h[0];
    level->Hostess2 = h[1];
    level->Hostess3 = h[2];
    finisher = GameObject::Create("RescuePoint")->AddComponent<RescueModeGameFinisher>();
    RunFrames(2);
  }
  // Hostages are placed along x only, while the user and the rescue point stay where they were
  // created, at the origin, so x is the distance to both.
  void Put(int i, float x) { h[i]->transform()->SetPosition({x, 0.f, 0.f}); }

  GameManager* match = nullptr;
  GameObject* user = nullptr;
  GameFinishedManager* finish = nullptr;
  RescueHostessLevel* level = nullptr;
  RescueModeGameFinisher* finisher = nullptr;
  GameObject* h[3] = {};
  HostessController* c[3] = {};
};

// The limit itself is too far: 3.4 arrives and 3.5 doesn't. A dead hostage's distance is ignored,
// but with two dead there is no arrival even if the last one stands at 1 metre.
TEST_F(Hostage, ArrivalNeedsEveryLivingHostageWithinThreeAndAHalfMetres) {
  struct Case {
    float x[3];
    bool dead[3];
    bool arrived;
  };
  const Case cases[] = {
      {{3.4f, 3.4f, 3.4f}, {false, false, false}, true},
      {{3.4f, 3.5f, 1.0f}, {false, false, false}, false},
      {{50.f, 2.0f, 3.0f}, {true, false, false}, true},
      {{50.f, 50.f, 1.0f}, {true, true, false}, false},
  };
  for (const Case& k : cases) {
    // The rows set the death flags directly instead of through HostageShut, so the level's count
    // has to be rebuilt to match.
    level->TotalDeadHostages = 0;
    for (int i = 0; i < 3; ++i) {
      Put(i, k.x[i]);
      c[i]->IsDead = k.dead[i];
      level->TotalDeadHostages += k.dead[i] ? 1 : 0;
    }
    EXPECT_EQ(finisher->HasAllHostagesArrived(), k.arrived) << k.x[0] << " " << k.x[1];
  }
}

TEST_F(Hostage, ASecondDeathWithinTheWarningLosesTheLevelOnce) {
  c[0]->HostageShut();
  EXPECT_EQ(level->TotalDeadHostages, 1);
  EXPECT_TRUE(level->_warningSequence);
  // Half a second later the first death's warning is still running when the second one comes.
  RunSeconds(0.5f);
  c[1]->HostageShut();
  EXPECT_EQ(level->TotalDeadHostages, 2);
  EXPECT_TRUE(level->_failureStarted);
  RunSeconds(1.6f);
  EXPECT_TRUE(RescueModeGameFinisher::GameFinished);
  // The level is decided 1.6 seconds after the second death, but the loss itself hasn't been
  // declared at this point.
  EXPECT_FALSE(finish->_gamelost);
  RunRealSeconds(4.1f);
  EXPECT_FALSE(level->_warningSequence);
  c[1]->HostageShut();  // already dead: nothing
  EXPECT_EQ(level->TotalDeadHostages, 2);
}

TEST_F(Hostage, ADeathAfterTheSuccessIsCountedOnly) {
  RescueModeGameFinisher::GameFinished = true;  // the zone decided the level
  c[0]->HostageShut();
  c[1]->HostageShut();
  EXPECT_EQ(level->TotalDeadHostages, 2);
  EXPECT_FALSE(level->_warningSequence);
  EXPECT_FALSE(level->_failureStarted);
}

// The rescue point isn't armed at 1.9 seconds and is at 2.1, so the narration takes about two
// seconds first.
TEST_F(Hostage, TheGateSequenceStartsOnceAndArmsTheRescuePoint) {
  level->StartNarrationAfterGuardDied();
  level->StartNarrationAfterGuardDied();
  RunSeconds(1.9f);
  EXPECT_FALSE(finisher->GuardKilled);
  RunSeconds(0.2f);
  EXPECT_TRUE(level->_guardKilled);
  EXPECT_TRUE(finisher->GuardKilled);
}

TEST_F(Hostage, AWaitPromptNeedsFifteenSecondsSinceTheLast) {
  RunSeconds(10.f);
  // Ten seconds is too soon: the request is dropped and no arrival check starts.
  level->PlayWaitSound();
  EXPECT_EQ(level->ArrivalChecksRunning, 0);
  RunSeconds(5.2f);
  // Far outside the arrival distance, so the check that is about to start can't end at once.
  for (int i = 0; i < 3; ++i) Put(i, 26.f);
  level->PlayWaitSound();
  EXPECT_EQ(level->ArrivalChecksRunning, 1);
  // An accepted prompt restarts the clock for the next one.
  EXPECT_LT(level->WaitSoundPlayedTime, 0.1f);
  // With one dead, the check ends once both others are close.
  c[0]->IsDead = true;
  level->TotalDeadHostages = 1;
  Put(1, 2.f);
  Put(2, 3.f);
  // The dead hostage is still at 26 metres, while the living two are at 2 and 3, inside the limit;
  // a quarter of a second is enough for the check to notice.
  RunSeconds(0.25f);
  EXPECT_EQ(level->ArrivalChecksRunning, 0);
}

}  // namespace
