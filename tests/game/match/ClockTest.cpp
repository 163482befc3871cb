/*
 * Runs the match clock frame by frame and checks what happens when the time or the user's life
 * runs out. The fixture supplies the clock, the match end, the offer of extra time and the winner
 * display; BuildEnd must come before a test touches them, and RunCounter(true) before a second is
 * counted. A side that is behind at time-out gets an offer that sets Time::timeScale to 0, so
 * tests that wait on it move on with RunRealSeconds. A watched video hands control back to the
 * clock, while a decline ends the match.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "combat/MonsterController.h"
#include "core/Constants.h"
#include "core/PlayerPrefsValuesAll.h"
#include "engine/Engine.h"
#include "engine/presentation/AudioLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/ExtraaTimeManager.h"
#include "match/GameFinishedManager.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "match/LevelManagerGamePlay.h"
#include "match/Timer.h"
#include "match/VoiceOverManager.h"
#include "match/WinnerDisplayManager.h"
#include "support/MatchEndArena.h"

using namespace engine;
using Zelkora::AdManager::RewardCallbackData;

namespace {

// A quarter is exact in binary floating point, so four frames add up to exactly one second and a
// check at 0.75 s against one at 1 s cannot drift.
constexpr float kDt = 0.25f;

class Clock : public testing_support::MatchEndArena {
 protected:
  bool Finished() const { return GameManager::GetInstance()->IsGameFinished; }
  // Runs counted seconds of play; false when the match paused or ended before.
  void RunToTimeOut() {
    // The three exits are the match end, the pause made by the offer, and a cap of 200 counted
    // seconds in case neither comes. The cap lies above the 151 seconds that a full team match
    // takes.
    while (!Finished() && Time::timeScale > 0.f && clock->_totalSecondsTaken < 200)
      RunFrames(1, kDt);
  }
  // With no kills on the user's side a single foe kill puts it behind and turns time-out into an
  // offer; on a tie the match ends directly.
  void OneBehind() { AddFoe("Foe")->TotalKills = 1; }
};

TEST_F(Clock, TeamMatchCountsDownAndEndsAtCountedSecond151) {
  BuildEnd();
  EXPECT_EQ(clock->TimerText->text, "02:30");
  RunSeconds(2.f, kDt);
  EXPECT_EQ(clock->TimerText->text, "02:30") << "the clock waits for the start of play";

  clock->RunCounter(true);
  RunSeconds(0.75f, kDt);
  EXPECT_EQ(clock->TimerText->text, "02:30");
  RunSeconds(0.25f, kDt);
  EXPECT_EQ(clock->TimerText->text, "02:29");
  std::vector<std::string> shown;
  int framesAtZero = 0;
  while (!Finished() && clock->_totalSecondsTaken < 200) {
    RunFrames(1, kDt);
    // Only changes are stored, so the list holds the texts in the order shown without repeats from
    // frame to frame.
    if (shown.empty() || shown.back() != clock->TimerText->text)
      shown.push_back(clock->TimerText->text);
    // The frame that ends the match is left out, so this counts the frames spent at zero while
    // still in play: 1 s / 0.25 s = 4.
    if (clock->TimerText->text == "00:0" && !Finished()) ++framesAtZero;
    if (clock->TimerText->text == "00:5") {
      EXPECT_EQ(clock->LastRemainingTime->GetComponent<Text>()->text, "5")
          << "the scaling animation refreshes the large figure";
    }
  }
  ASSERT_TRUE(Finished());
  // 150 counted seconds bring the text down to 00:0 and one more ends the match.
  EXPECT_EQ(clock->_totalSecondsTaken, 151);
  // 65 s left reads 01:05 but 7 s left reads 00:7: below ten seconds in the last minute the
  // leading zero is dropped.
  for (const char* text : {"02:00", "01:59", "01:05", "00:30", "00:10", "00:7", "00:0"})
    EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << text;
  EXPECT_EQ(std::find(shown.begin(), shown.end(), "00:07"), shown.end());
  EXPECT_EQ(framesAtZero, 4) << "00:0 stays one whole second";

  EXPECT_EQ(VoiceOverManager::GetInstance()->YouMayRunOutOfTimeStarts, 1);
  EXPECT_EQ(AudioLog::CountOf("ClockTick"), 11);
  EXPECT_FALSE(end->LevelFailedAdPanel->activeSelf()) << "a tie is not lost: no offer";
  EXPECT_TRUE(winner->WinnersPanel4Vs4->activeSelf());
}

TEST_F(Clock, OneKillBehindPausesForTheOfferAndTheBarDeclinesAtSixSeconds) {
  BuildEnd();
  OneBehind();
  clock->RunCounter(true);
  RunToTimeOut();
  ASSERT_FALSE(Finished());
  EXPECT_EQ(Time::timeScale, 0.f);
  ASSERT_TRUE(end->LevelFailedAdPanel->activeSelf());
  EXPECT_EQ(offer->OfferText->text, "Do You Need 1 Minute Extra?");
  EXPECT_FALSE(clock->LastRemainingTime->activeSelf());

  // The pause stops scaled time, so the bar runs on real time. After 5.75 of its 6 seconds 1 -
  // 5.75 / 6 is left, about 0.04, and the next quarter second declines the offer.
  RunRealSeconds(5.75f, kDt);
  EXPECT_TRUE(end->LevelFailedAdPanel->activeSelf());
  EXPECT_FLOAT_EQ(offer->TimerBarImage->fillAmount(), 1.f - 5.75f / 6.f);
  RunRealSeconds(0.25f, kDt);
  EXPECT_FALSE(end->LevelFailedAdPanel->activeSelf());
  EXPECT_TRUE(Finished());
  EXPECT_EQ(Time::timeScale, 1.f);

  offer->AdViewedForTime(RewardCallbackData::Earned);
  EXPECT_FALSE(clock->AdViewed) << "a video answer after the decline changes nothing";
}

TEST_F(Clock, AWatchedVideoBuysOneExtraMinuteAndOneEnd) {
  BuildEnd();
  OneBehind();
  clock->RunCounter(true);
  RunToTimeOut();
  ASSERT_TRUE(offer->IsOfferPending());
  // Gives the video's answer by a direct call. It has to come while the offer is pending, since an
  // answer after the decline is ignored.
  offer->AdViewedForTime(RewardCallbackData::Earned);
  EXPECT_EQ(Time::timeScale, 1.f);
  EXPECT_FALSE(end->LevelFailedAdPanel->activeSelf());
  EXPECT_TRUE(clock->_extraaTimeRunning);
  EXPECT_TRUE(clock->ExtraTimeText->gameObject()->activeSelf());

  RunSeconds(1.f, kDt);
  EXPECT_EQ(clock->ExtraTimeText->text, "+0:59");
  RunSeconds(50.f, kDt);
  EXPECT_EQ(clock->ExtraTimeText->text, "+0:09");
  EXPECT_FALSE(Finished());
  // 1 + 50 + 9 makes the full 60 seconds. The extra minute ends the match by the time +0:00 shows,
  // without the further second the main clock spends at 00:0.
  RunSeconds(9.f, kDt);
  EXPECT_EQ(clock->ExtraTimeText->text, "+0:00");
  EXPECT_TRUE(Finished());
  EXPECT_EQ(PlayerPrefsValuesAll::Total4V4Played, 1) << "one end";
  RunSeconds(2.f, kDt);
  EXPECT_FALSE(end->LevelFailedAdPanel->activeSelf()) << "no second offer";
  EXPECT_EQ(PlayerPrefsValuesAll::Total4V4Played, 1);
}

TEST_F(Clock, NoVideoDisablesTheButtonsAndItsOkayEndsTheMatch) {
  BuildEnd();
  OneBehind();
  clock->RunCounter(true);
  RunToTimeOut();
  offer->AdViewPressed();
  EXPECT_FALSE(offer->ViewAdButton->interactable);
  EXPECT_FALSE(offer->NotNowButton->interactable);
  ASSERT_TRUE(offer->AdNotAvailablePanel->activeSelf());
  // Longer than the 6 seconds after which an untouched offer declines itself, so a bar still
  // running would have ended the match here.
  RunRealSeconds(8.f, kDt);
  EXPECT_FALSE(Finished()) << "the bar was stopped by the press";
  offer->NoAdOkayButtonPressed();
  EXPECT_TRUE(Finished());
  EXPECT_EQ(Time::timeScale, 1.f);
  EXPECT_FALSE(offer->AdNotAvailablePanel->activeSelf());
}

TEST_F(Clock, TheMatchEndsOnceWhateverCallsItAfterwards) {
  BuildEnd();
  OneBehind();
  end->GameFinished();
  // Taken after the first end, so the later calls are measured against a count that already
  // includes it.
  const int played = PlayerPrefsValuesAll::Total4V4Played;
  end->TimeFinished();
  end->PauseGameForExtraaTime();
  // LifeFinished passes over a living user in the campaign test below, so the flag makes this call
  // a real attempt to end the match again.
  GameManager::GetInstance()->IsUserDead = true;
  end->LifeFinished();
  EXPECT_EQ(Time::timeScale, 1.f);
  EXPECT_FALSE(end->LevelFailedAdPanel->activeSelf());
  EXPECT_EQ(PlayerPrefsValuesAll::Total4V4Played, played);
}

TEST_F(Clock, CampaignDeathEndsTheLevelOnlyWhileTheUserIsDead) {
  GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  BuildEnd();
  end->LifeFinished();
  EXPECT_FALSE(Finished()) << "revived before the call";
  GameManager::GetInstance()->IsUserDead = true;
  end->LifeFinished();
  EXPECT_TRUE(Finished()) << "no video loaded: the level ends at once";
  EXPECT_TRUE(clock->IsLevelFailed);
  EXPECT_FALSE(end->LevelFailedAdPanel->activeSelf());
}

TEST_F(Clock, ABoughtBackCampaignDeathGoesStraightIntoTheExtraMinuteAtTimeOut) {
  GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  auto* record = GameObject::Create("Level")->AddComponent<LevelDetailsForCampaign>();
  // Keeps the record alive through scene loads, because CurrentLevelDetails is set before BuildEnd
  // and needed after it.
  DontDestroyOnLoad(record->gameObject());
  record->TimeAlocated = 5;
  LevelDesigner::CurrentLevelDetails = record;
  BuildEnd();
  EXPECT_EQ(clock->TimerText->text, "0:5");
  clock->RunCounter(true);
  RunSeconds(2.f, kDt);
  // The death offer, as the last life's end makes it when a video is loaded.
  clock->RunCounter(false);
  end->PauseGameForExtraaTime();
  EXPECT_EQ(offer->OfferText->text, "Do You Need 1 Life And 1 Minute Extra?");
  const int lives = LevelManagerGamePlay::GetInstance()->LivesAvailable;
  offer->AdViewedForTime(RewardCallbackData::Earned);
  EXPECT_EQ(LevelManagerGamePlay::GetInstance()->LivesAvailable, lives + 1);
  // The bought minute is not spent yet: 3 of the 5 allotted seconds are left, and they run first.
  EXPECT_TRUE(clock->_mainTimeRunning) << "the main time resumes";
  EXPECT_FALSE(clock->_extraaTimeRunning);
  // 2 + 4 counted seconds are one more than the 5 allotted, which is the time-out here just as
  // second 151 is for 150. The minute already bought then starts by itself.
  RunSeconds(4.f, kDt);
  EXPECT_TRUE(clock->_extraaTimeRunning) << "no second offer at time-out";
  EXPECT_FALSE(end->LevelFailedAdPanel->activeSelf());
  EXPECT_FALSE(Finished());
}

TEST_F(Clock, LostCountsOnlyTheFirstFourOfEachSide) {
  BuildEnd();
  // Three mates with 2 kills each give 6, against four foes with 1 each.
  for (int i = 0; i < 3; ++i) AddMate("Mate" + std::to_string(i))->TotalKills = 2;
  for (int i = 0; i < 4; ++i) AddFoe("Foe" + std::to_string(i))->TotalKills = 1;
  user->TotalKills = 0;
  EXPECT_FALSE(end->CheckIfGameLost()) << "6 to 4";
  AddFoe("Extra")->TotalKills = 50;
  EXPECT_FALSE(end->CheckIfGameLost()) << "a fifth opponent is not counted";
  // Raises the first foe from 1 to 3, so the counted four have 3 + 1 + 1 + 1 = 6 while the fifth
  // foe's 50 stays out.
  GameModeManager::GetInstance()->OpponentsTeam[0]->GetComponent<MonsterController>()->TotalKills =
      3;
  EXPECT_FALSE(end->CheckIfGameLost()) << "6 to 6 is a tie";
  GameModeManager::GetInstance()->PlayersTeam[0]->GetComponent<MonsterController>()->TotalKills = 1;
  EXPECT_TRUE(end->CheckIfGameLost()) << "5 to 6";
}

TEST_F(Clock, StarsByTheTimeLeft) {
  struct Case {
    int allotted, left;
    bool failed;
    int stars;
  } cases[] = {{150, 80, false, 3},
               {150, 40, false, 2},
               {150, 30, false, 1},
               {90, 31, false, 3},
               {150, 80, true, 0}};
  BuildEnd();
  for (const auto& c : cases) {
    // Integer division keeps whole minutes only: 150 s is passed as 2 and 90 s as 1. The time left
    // is split without loss, 80 s into 1 min 20 s.
    clock->ThisLevelTotalMinuteTime = c.allotted / 60;
    clock->_minute = c.left / 60;
    clock->_second = c.left % 60;
    // The last row has the same times as the first, so the failed flag alone takes its 3 stars to
    // 0.
    clock->IsLevelFailed = c.failed;
    EXPECT_EQ(clock->RatingForLevelCalculator(), c.stars) << c.left << " s of " << c.allotted;
  }
}

}  // namespace
