/*
 * Checks what the achievement panel pays at the end of a match and where the player goes next. The
 * fixture builds the finished match; tests then set kills, deaths, mode and the win flags, and
 * open the panel, which computes its amounts from them. From there the payout runs through the
 * Continue button or the answer of a reward video, and both lead to the same single payment. The
 * last two tests follow the way out to the next scene. Wallet, game mode and win flags are static,
 * so they must be set before the step that reads them.
 */
#include <climits>
#include <string>

#include "combat/MonsterController.h"
#include "core/Constants.h"
#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "core/PlayerPrefsValuesAll.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/FourVsFourUnlockedPanel.h"
#include "frontend/UnlockRewardsProgressManager.h"
#include "match/AchievementPanelControler.h"
#include "match/AchievementRewardDoubledByAd.h"
#include "match/GameComponentsDoNotDestroy.h"
#include "match/GameFinishedManager.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/GamePlayAdRewardManager.h"
#include "match/LevelDesigner.h"
#include "match/RewardsEditorData.h"
#include "match/WinnerDisplayManager.h"
#include "support/MatchEndArena.h"

using namespace engine;
using Zelkora::AdManager::RewardCallbackData;

namespace {

class Rewards : public testing_support::MatchEndArena {
 protected:
  void OpenRewards() { winner->OpenAchievementPanel(); }
  // Inside the fixture this name hides the component type, hence the qualified engine::Text. The
  // returned reference lives just as long as the component.
  const std::string& Text(const Ref<engine::Text>& t) const { return t->text; }
  GamePlayAdRewardManager* Ads() const { return rewards->GetComponent<GamePlayAdRewardManager>(); }
};

TEST_F(Rewards, TheShippedPerUnitValuesReachTheScreen) {
  BuildEnd();
  // Default-constructed, so it carries the built-in values that the loaded ones are compared with.
  const RewardsEditorData shipped;
  EXPECT_EQ(rewards->KillsCashVal, 20);
  EXPECT_EQ(rewards->KillsCashVal, shipped.KillsCashVal)
      << "data/rewards.json and the built-in agree";
  EXPECT_EQ(rewards->BruteForceGoldVal, shipped.BruteForceGoldVal);
}

TEST_F(Rewards, ALostTeamMatchPaysHalvedAchievementsAndDoublesByVideo) {
  BuildEnd();
  // 3 kills at 20 make 60, halved to 30 in a team match. The one death goes with a HolyImmortal
  // amount of 0; the campaign test sets no death and expects it in full.
  user->TotalKills = 3;
  user->TotalDeaths = 1;
  OpenRewards();
  EXPECT_EQ(Text(rewards->WinCash), "0");
  EXPECT_EQ(Text(rewards->KillsCash), "30") << "3 kills at half of 20";
  EXPECT_EQ(Text(rewards->HolyImmortalCash), "0");
  EXPECT_EQ(Text(rewards->CashDescriptionText), "WIN");
  EXPECT_EQ(rewards->TotalCashVal, 30);
  EXPECT_EQ(rewards->KillsCashVal, 20) << "halving keeps the editor values";

  // Doubles the total once, from 30 to 60, and the popup spells out both numbers. The button goes
  // away, so the offer cannot be taken again.
  Ads()->AdViewedForRewardDouble(RewardCallbackData::Earned);
  EXPECT_EQ(rewards->TotalCashVal, 60);
  EXPECT_EQ(Text(rewards->TotalCash), "60");
  auto* popup = rewards->RewardEarnedObject->GetComponent<AchievementRewardDoubledByAd>();
  EXPECT_TRUE(rewards->RewardEarnedObject->activeSelf());
  EXPECT_EQ(Text(popup->CashText), "30 x 2");
  EXPECT_EQ(Text(popup->CashDoubledText), "$60");
  EXPECT_TRUE(GameManager::GetInstance()->LastRewardAdViewed);
  EXPECT_FALSE(rewards->ViewAdButton->gameObject()->activeSelf());
}

TEST_F(Rewards, TheTeamWinGrowsWithMatchesPlayedUpToItsCap) {
  // One match played gives the low end of the scale, 35 matches the upper end of 2000 cash and 200
  // gold.
  struct Case {
    int played, cash, gold;
  } cases[] = {{1, 300, 35}, {35, 2000, 200}};
  for (const auto& c : cases) {
    BuildEnd();
    GameManager::IsGameWon = true;
    PlayerPrefsValuesAll::Total4V4Played = c.played;
    OpenRewards();
    EXPECT_EQ(Text(rewards->WinCash), std::to_string(c.cash));
    EXPECT_EQ(Text(rewards->WinGold), std::to_string(c.gold));
  }
}

TEST_F(Rewards, ACampaignReplayPaysNoWinAndAFirstWinPaysInFull) {
  GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  for (bool unlocked : {false, true}) {
    BuildEnd();
    GameManager::GetInstance()->WinCashValue = 500;
    GameManager::IsGameWon = true;
    // This flag alone decides the win amount: the level is won in both rounds, but a replay
    // unlocks nothing and pays 0 instead of 500.
    GameManager::NewLevelUnlocked = unlocked;
    user->TotalKills = 3;
    OpenRewards();
    EXPECT_EQ(Text(rewards->WinCash), unlocked ? "500" : "0");
    EXPECT_EQ(Text(rewards->KillsCash), "60") << "a campaign level pays whole values";
    EXPECT_EQ(Text(rewards->HolyImmortalCash), std::to_string(rewards->HolyImmortalCashVal));
    EXPECT_EQ(Text(rewards->TopRankedCash), "0") << "never top-ranked in the campaign";
  }
}

TEST_F(Rewards, ContinuePaysOnceAndLaterVideoAnswersAreIgnored) {
  // An empty scene under this name gives the panel somewhere to go after the payout.
  SceneManager::RegisterScene(std::string(Constants::GameStarterScene), [](Scene&) {});
  BuildEnd();
  user->TotalKills = 3;
  user->TotalDeaths = 1;
  RemoteValueFetch::TotalCash = 100;
  OpenRewards();
  rewards->NextButtonPressed();
  EXPECT_EQ(RemoteValueFetch::TotalCash, 130);
  EXPECT_EQ(Text(rewards->TotalCashText), "130");
  EXPECT_TRUE(GameComponentsDoNotDestroy::MatchStatisticsSaved);
  // The payout is closed now. Another press or either video answer must change neither the wallet,
  // 100 + 30, nor the total of 30; a late Earned would otherwise double it to 60.
  rewards->NextButtonPressed();
  Ads()->AdViewedForRewardDouble(RewardCallbackData::NotEarned);
  Ads()->AdViewedForRewardDouble(RewardCallbackData::Earned);
  EXPECT_EQ(RemoteValueFetch::TotalCash, 130);
  EXPECT_EQ(rewards->TotalCashVal, 30);
}

TEST_F(Rewards, ANotWatchedVideoContinuesAndTheWalletIsClamped) {
  SceneManager::RegisterScene(std::string(Constants::GameStarterScene), [](Scene&) {});
  BuildEnd();
  user->TotalKills = 3;
  // Leaves room for 5 while the kills alone pay 30, so a plain int addition would overflow. The
  // balance has to stop at INT_MAX.
  RemoteValueFetch::TotalCash = INT_MAX - 5;
  OpenRewards();
  // A video that was not watched to the end acts like Continue: the undoubled amount is paid.
  Ads()->AdViewedForRewardDouble(RewardCallbackData::NotEarned);
  EXPECT_TRUE(rewards->HasContinued());
  EXPECT_EQ(RemoteValueFetch::TotalCash, INT_MAX);
  // The lower end is held as well: 5 - 10 gives 0 and not -5.
  EXPECT_EQ(AchievementPanelControler::AddToBalance(5, -10), 0);
}

TEST_F(Rewards, AfterATeamMatchTheUnlockProgressTakesOverAndTheMatchIsFoldedOnce) {
  std::string loaded;
  SceneManager::RegisterScene(std::string(Constants::MainMenuScene),
                              [&loaded](Scene&) { loaded = "Main_MainMenu_Plix"; });
  auto* profile =
      GameObject::Create("Profile")->AddComponent<FetchingAndUpdatingPlayerManagerMainMenu>();
  BuildEnd();
  user->TotalKills = 3;
  OpenRewards();
  rewards->NextButtonPressed();
  // The progress panel appears about a second after the payout, and the empty string below shows
  // that no menu has loaded behind it.
  RunSeconds(1.1f);
  auto* progress = FindObjectOfType<UnlockRewardsProgressManager>();
  ASSERT_TRUE(progress) << "the progress panel opens after the payout";
  EXPECT_EQ(loaded, "");
  RunSeconds(6.4f);
  progress->NextButtonPressed();
  RunFrames(1);
  EXPECT_EQ(loaded, "Main_MainMenu_Plix");
  // Both the payout and the progress panel pass on the way out, so a match added at each of them
  // would show 6 kills.
  EXPECT_EQ(profile->PlayerSavedInfo->TotalKills, 3u) << "one fold of the match";
}

TEST_F(Rewards, AfterACampaignLevelTheTeamPanelShowsOnceThenTheSkinOffer) {
  std::string loaded;
  // The scene name is captured by value, because the loop variable is gone when the scene loads.
  // The result goes by reference into loaded.
  for (auto name : {Constants::GameStarterScene, Constants::SkinUnlockScene})
    SceneManager::RegisterScene(std::string(name), [&loaded, name](Scene&) { loaded = name; });
  const char* expected[] = {"GameStarter", "SkinUnlock"};
  // Two campaign wins in a row over the same Prefs. The first shows the team panel and leaves
  // through it to GameStarter; the second finds it already marked as unlocked and goes to
  // SkinUnlock.
  for (const char* scene : expected) {
    BuildEnd();
    GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
    OpenRewards();
    rewards->NextButtonPressed();
    RunSeconds(1.1f);
    // The panel may be absent or hidden, as in the second round, so it is pressed just when it is
    // really open.
    if (auto* team = FindObjectOfType<FourVsFourUnlockedPanel>();
        team && team->Fourvs4panel && team->Fourvs4panel->activeSelf())
      team->Play4Vs4();
    RunFrames(1);
    EXPECT_EQ(loaded, scene);
    // Emptied so that a second round which loads nothing shows up as an empty name.
    loaded.clear();
  }
  EXPECT_EQ(engine::Prefs::GetInt(FourVsFourUnlockedPanel::kUnlockedKey), 1);
}

}  // namespace
