/*
 * Checks the panel that shows how close the player is to the next locked reward and lets them
 * claim it with wins, cash or gold. A test first sets the inputs, which are static balances, the
 * match payout and win counters in Prefs, and then calls Show(), since the bars take their
 * starting point when the panel opens. Running 6.4 s lets the bars fill and the claim buttons
 * appear. Claims are then judged by what they leave behind: balances, the saved profile, Prefs
 * keys, static flags for the next match and the active scene. The last test follows the team-mode
 * panel, which hands over to one of two scenes.
 */
#include <memory>
#include <string>

#include "core/Constants.h"
#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "core/FileManagerMainMenu.h"
#include "core/PlayerConstantDataMainMenu.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UiDriver.h"
#include "frontend/FourVsFourUnlockedPanel.h"
#include "frontend/UnlockRewardsProgressManager.h"
#include "match/AchievementPanelControler.h"
#include "match/RainAndSnowModeManagerGameStarter.h"
#include "scenes/UnlockProgressPrefab.h"
#include "support/MenuScene.h"

namespace {

using engine::GameObject;
using engine::Prefs;
using engine::Ref;
using R = RemoteValueFetch;
using C = PlayerConstantDataMainMenu;

// Static balances and Prefs carry the state between a test and the panel, so values set after
// Show() reach only the code that reads them later, such as a claim.
class UnlockProgress : public testing_support::MenuScene {
 protected:
  void SetUp() override {
    MenuScene::SetUp();
    // The scenes get empty builders: the tests only read which one became active, so nothing needs
    // to be in them.
    for (const char* scene : {"Main_MainMenu_Plix", "GameStarter", "SkinUnlock"})
      engine::SceneManager::RegisterScene(scene, [](engine::Scene&) {});
    OpenMenu();
    R::FetchDataFromRemote();
    // This match's payout, as the rewards screen holds it.
    GameObject* rewards = GameObject::Create("Rewards");
    rewards->SetActive(false);
    // The object stays inactive, so the test publishes Instance itself; Payout() writes through
    // that pointer.
    AchievementPanelControler::Instance = rewards->AddComponent<AchievementPanelControler>();
  }
  void Payout(int cash, int gold) {
    AchievementPanelControler::Instance->TotalCashVal = cash;
    AchievementPanelControler::Instance->TotalGoldVal = gold;
  }
  // Both counters feed the same bar. Two team wins and one campaign win count as 3.
  void Wins(int team, int campaign) {
    Prefs::SetInt(Constants::TotalGamesWon4Vs4, team);
    Prefs::SetInt(Constants::TotalGamesWonCampaign, campaign);
  }
  // Builds the panel, lets `setUp` change its values, then shows it.
  UnlockRewardsProgressManager& Show(int rainWins = 5) {
    GameObject* root = engine::Instantiate(scenes::UnlockProgressPrefab());
    panel = root->GetComponent<UnlockRewardsProgressManager>();
    // The threshold has to be in place before activation, because the bar's first fill and its
    // "3/5" text can be read as soon as Show() returns.
    panel->RainModeWinNeed = rainWins;
    root->SetActive(true);
    return *panel;
  }
  // Reads the button's own active flag, not that of its parents; an unset reference counts as not
  // shown.
  static bool Shown(const Ref<engine::Button>& b) { return b && b->gameObject()->activeSelf(); }
  std::string Scene() { return engine::SceneManager::GetActiveScene()->name(); }
  // Reads the profile back from its file, so a test can tell a balance that was saved from one
  // that only changed in memory.
  PersonalInfoMainMenu SavedProfile() {
    PersonalInfoMainMenu p;
    float v = 0.f;
    FileManagerMainMenu::GetInstance().DeserializeAndGetData(p, v,
                                                             std::string(C::PERSONALINFOPATH));
    return p;
  }

  Ref<UnlockRewardsProgressManager> panel;
};

TEST_F(UnlockProgress, TheWinsBarRunsFromTheWinBeforeAndTellsWhatIsMissing) {
  // Three wins in total against a need of 5. The bar opens at (3 - 1) / 5 = 0.4, the state before
  // this match, and ends at 3 / 5 = 0.6, which leaves 2 wins missing.
  Wins(2, 1);
  // Too little cash or gold for the reward, so neither of those buttons may appear.
  R::TotalCash = 100;
  R::TotalGold = 10;
  Payout(50, 5);
  UnlockRewardsProgressManager& p = Show(5);
  EXPECT_EQ(p._currentReward, "rain");
  EXPECT_FLOAT_EQ(p.WinFillImage->fillAmount(), 0.4f);
  EXPECT_EQ(p.PercentageWinsText->text, "3/5");
  EXPECT_EQ(p.WhatIsUnlockedText->text, "Congratulations!! \n Rain Mode Unlocked.");
  // Adds up to the 6.4 s that the other tests wait before they look at the buttons.
  RunSeconds(5.f + 1.3f + 0.1f);
  EXPECT_FLOAT_EQ(p.WinFillImage->fillAmount(), 0.6f);
  EXPECT_FALSE(Shown(p.UnlockWithCashButton));
  EXPECT_FALSE(Shown(p.UnlockWithGoldButton));
  EXPECT_FALSE(Shown(p.UnlockWithGamesButton));
  EXPECT_EQ(p.BoxMessageText->text, "Need 2 more wins to unlock");
  EXPECT_TRUE(p.NextButton->interactable);
  // Next without a claim leaves for the main menu; nothing is stored.
  p.NextButtonPressed();
  // One frame lets the requested scene load finish before the active scene is read.
  RunFrames(1);
  EXPECT_EQ(Scene(), "Main_MainMenu_Plix");
  EXPECT_EQ(Prefs::GetInt(Constants::IsRainModeUnlocked), 0);
}

TEST_F(UnlockProgress, EnoughWinsClaimForFreeWithConfetti) {
  // The 5 team wins meet the need of 5 without any campaign win.
  Wins(5, 0);
  UnlockRewardsProgressManager& p = Show(5);
  RunSeconds(6.4f);
  ASSERT_TRUE(Shown(p.UnlockWithGamesButton));
  EXPECT_EQ(p.BoxMessageText->text, "Unlock with wins");
  const int cash = R::TotalCash;
  // Pressed by name through the UI, so the button's wiring is tested along with the claim.
  ASSERT_TRUE(engine::UiDriver::Press("UnlockNextButton"));
  EXPECT_EQ(Prefs::GetInt(Constants::IsRainModeUnlocked), 1);
  // A claim leaves two marks: the stored key, and a static flag that the match starter holds.
  EXPECT_TRUE(RainAndSnowModeManagerGameStarter::IsfirstRain);
  EXPECT_TRUE(p.ConfettiAnimation->activeSelf());
  EXPECT_FALSE(Shown(p.UnlockWithGamesButton));
  EXPECT_EQ(R::TotalCash, cash);  // the wins are not spent either
  EXPECT_EQ(Prefs::GetInt(Constants::TotalGamesWon4Vs4), 5);
  ASSERT_TRUE(engine::UiDriver::Press("ConfettiNextButton"));
  RunFrames(1);
  EXPECT_EQ(Scene(), "Main_MainMenu_Plix");
}

TEST_F(UnlockProgress, TheCashBarStartsFromTheBalanceBeforeThePayout) {
  // With rain, snow and the winter map already unlocked, the sci-fi map is the reward on offer.
  Prefs::SetInt(Constants::IsRainModeUnlocked, 1);
  Prefs::SetInt(Constants::IsSnowModeUnlocked, 1);
  Prefs::SetInt(Constants::IsWinterMapUnlocked, 1);
  R::TotalCash = 9000;
  Payout(1000, 0);
  UnlockRewardsProgressManager& p = Show();
  ASSERT_EQ(p._currentReward, "scifimap");
  ASSERT_EQ(p.cashNeed(), 20000);
  // The opening fill is (9000 - 1000) / 20000 = 0.4; after the run it is 9000 / 20000 = 0.45,
  // shown as 45%.
  EXPECT_FLOAT_EQ(p.CashFillImage->fillAmount(), 0.4f);
  RunSeconds(6.4f);
  EXPECT_FLOAT_EQ(p.CashFillImage->fillAmount(), 0.45f);
  EXPECT_EQ(p.PercentageCashText->text, "45%");
  // A balance below the payout (spent elsewhere) starts at 0.
  engine::Destroy(p.gameObject());
  // The frame lets the destroyed panel go before a second one is built.
  RunFrames(1);
  // The payout is still 1000, so the subtraction gives 500 - 1000 = -500, and the fill must not go
  // below 0.
  R::TotalCash = 500;
  UnlockRewardsProgressManager& q = Show();
  EXPECT_FLOAT_EQ(q.CashFillImage->fillAmount(), 0.f);
}

TEST_F(UnlockProgress, ACashClaimPaysOnceAndStoresTheRewardsOwnKey) {
  Prefs::SetInt(Constants::IsRainModeUnlocked, 1);
  // Enough of both currencies, so two buttons are on offer and the claim has to withdraw the other
  // one. The cash price is 5000, which leaves 1000.
  R::TotalCash = 6000;
  R::TotalGold = 600;
  UnlockRewardsProgressManager& p = Show();
  ASSERT_EQ(p._currentReward, "snow");
  RunSeconds(6.4f);
  ASSERT_TRUE(Shown(p.UnlockWithCashButton));
  ASSERT_TRUE(Shown(p.UnlockWithGoldButton));
  EXPECT_EQ(p.BoxMessageText->text, "Unlock with cash or gold ");
  ASSERT_TRUE(engine::UiDriver::Press("UnlockWithCashButton"));
  EXPECT_EQ(R::TotalCash, 1000);
  EXPECT_EQ(SavedProfile().TotalCash, 1000u);
  EXPECT_EQ(Prefs::GetInt(Constants::IsSnowModeUnlocked), 1);  // "israinmodeunlocked"
  EXPECT_EQ(Prefs::GetInt(Constants::IsRainModeUnlocked), 1);
  EXPECT_TRUE(RainAndSnowModeManagerGameStarter::IsFirstSnow);
  // Every button is gone; a gold claim or a second press changes nothing.
  EXPECT_FALSE(Shown(p.UnlockWithGoldButton));
  // Calling the methods directly bypasses the hidden buttons, so the claim itself has to refuse.
  // The gold is the telling check: the 1000 cash left could not pay 5000 again, but the 600 gold
  // was enough a moment ago.
  p.ClaimWithGold();
  p.ClaimWithCash();
  p.ClaimWithGamesWin();
  EXPECT_EQ(R::TotalCash, 1000);
  EXPECT_EQ(R::TotalGold, 600);
}

TEST_F(UnlockProgress, AClaimTestsItsBalanceAtThePress) {
  // Exactly the price of the first reward: 3000 brings up the button and 2999 is refused at the
  // press.
  R::TotalCash = 3000;
  UnlockRewardsProgressManager& p = Show();
  RunSeconds(6.4f);
  ASSERT_TRUE(Shown(p.UnlockWithCashButton));
  R::TotalCash = 2999;  // spent since the buttons were set
  p.ClaimWithCash();
  EXPECT_EQ(R::TotalCash, 2999);
  EXPECT_EQ(Prefs::GetInt(Constants::IsRainModeUnlocked), 0);
  // A refused press must not count as the panel's one claim.
  EXPECT_FALSE(p.claimed());
}

TEST_F(UnlockProgress, EverythingUnlockedGoesStraightOn) {
  for (auto key : {Constants::IsRainModeUnlocked, Constants::IsSnowModeUnlocked,
                   Constants::IsWinterMapUnlocked, Constants::IsSciFiMapUnlocked})
    Prefs::SetInt(key, 1);
  Show();
  // A single frame is enough; with no reward left there are no bars to wait for.
  RunFrames(1);
  EXPECT_EQ(Scene(), "Main_MainMenu_Plix");
}

TEST_F(UnlockProgress, TheChestListensOnceHoweverOftenThePanelOpens) {
  UnlockRewardsProgressManager& p = Show();
  // Together with Show() this makes three openings. A listener added at each one would give a
  // count of 3 instead of 1.
  p.gameObject()->SetActive(false);
  p.gameObject()->SetActive(true);
  p.gameObject()->SetActive(false);
  p.gameObject()->SetActive(true);
  RunSeconds(6.4f);
  EXPECT_EQ(p.ChestBoxButton->onClick.listenerCount(), 1);
  ASSERT_TRUE(engine::UiDriver::Press("ChestBoxButton"));
  EXPECT_TRUE(p.BoxClickedMessagePanel->activeSelf());
  // The message closes by itself within this time, with no second press.
  RunSeconds(3.1f);
  EXPECT_FALSE(p.BoxClickedMessagePanel->activeSelf());
}

TEST_F(UnlockProgress, TheTeamPanelShowsOnceThenPassesToTheSkinOffer) {
  GameObject* root = engine::Instantiate(scenes::FourVsFourUnlockedPanelPrefab());
  RunFrames(1);
  auto* team = root->GetComponent<FourVsFourUnlockedPanel>();
  // Creating the panel must not mark the mode as unlocked; the key is written when the panel is
  // shown, before a button is pressed.
  EXPECT_EQ(Prefs::GetInt(FourVsFourUnlockedPanel::kUnlockedKey, 0), 0);
  team->ShowFourVsFourPanel();
  EXPECT_EQ(Prefs::GetInt(FourVsFourUnlockedPanel::kUnlockedKey), 1);
  EXPECT_TRUE(team->Fourvs4panel->activeSelf());
  ASSERT_TRUE(engine::UiDriver::Press("Play4Vs4Button"));
  EXPECT_TRUE(FourVsFourUnlockedPanel::FourVs4JustUnlocked);
  RunFrames(1);
  EXPECT_EQ(Scene(), "GameStarter");

  // The next campaign level: straight to the skin offer.
  root = engine::Instantiate(scenes::FourVsFourUnlockedPanelPrefab());
  RunFrames(1);
  // The key stored above is still 1, so this call skips the panel. It also has to clear the static
  // flag that the Play button set in the first half.
  root->GetComponent<FourVsFourUnlockedPanel>()->ShowFourVsFourPanel();
  EXPECT_FALSE(FourVsFourUnlockedPanel::FourVs4JustUnlocked);
  RunFrames(1);
  EXPECT_EQ(Scene(), "SkinUnlock");
}

}  // namespace
