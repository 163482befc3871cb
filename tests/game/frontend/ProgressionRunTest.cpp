/*
 * Plays one long session through the real scene builders and checks that money, items and unlocks
 * add up. The test keeps its own running totals in cash and gold, changes them after each purchase
 * or reward, and compares them with the live ledger along the way. Fake services stand in for the
 * ad network and analytics, which lets each video's reward be raised twice. At the end the process
 * is restarted in simulation and the same totals must come back from storage, so each step depends
 * on those before it.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "core/FileManagerMainMenu.h"
#include "core/PlayerConstantDataMainMenu.h"
#include "core/PlayerManagerMainMenu.h"
#include "core/PurchaseRecord.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UiDriver.h"
#include "frontend/FourVsFourUnlockedPanel.h"
#include "frontend/UnlockRewardsProgressManager.h"
#include "match/AchievementPanelControler.h"
#include "match/GameComponentsDoNotDestroy.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/WinnerDisplayManager.h"
#include "platform/Services.h"
#include "platform/testing/FakeAdNetwork.h"
#include "platform/testing/FakeAnalytics.h"
#include "scenes/GameStarterScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SkinUnlockScene.h"
#include "services/AdRequestHandler.h"
#include "support/MatchEndArena.h"

namespace {

using engine::GameObject;
using engine::SceneManager;
using R = RemoteValueFetch;

// The player's road through the real menu, a team match and a campaign level (each finished
// through its end screens), the skin offer and the pre-match screen, every button pressed by
// name; every video answered twice.
class ProgressionRun : public testing_support::MatchEndArena {
 protected:
  // The base fixture comes first, then the fakes replace its services. Both are in place before a
  // scene can be built and ask for them.
  void SetUp() override {
    MatchEndArena::SetUp();
    network = std::make_shared<platform::fakes::FakeAdNetwork>();
    platform::Services::Set<platform::IAdNetwork>(network);
    analytics = std::make_shared<platform::fakes::FakeAnalytics>();
    platform::Services::Set<platform::IAnalytics>(analytics);
    RegisterScenes();
  }
  void TearDown() override {
    // Answers the fake's outstanding dependency check while the fixture is still standing, before
    // the base class takes it down.
    analytics->AnswerDependencyCheck();
    MatchEndArena::TearDown();
  }
  void RegisterScenes() {
    // Cleared first because this also runs after the simulated restart, and each name should be
    // registered once. The components scene is registered with an empty builder, so loading it by
    // name works but creates nothing.
    SceneManager::ClearBuildList();
    SceneManager::RegisterScene(std::string(Constants::MainMenuScene), MainMenuScene::Build);
    SceneManager::RegisterScene(std::string(Constants::GameStarterScene), GameStarterScene::Build);
    SceneManager::RegisterScene(std::string(Constants::SkinUnlockScene),
                                scenes::SkinUnlockScene::Build);
    SceneManager::RegisterScene(std::string(Constants::GameComponentsScene), [](engine::Scene&) {});
  }
  void OpenMenu() {
    SceneManager::LoadScene(Constants::MainMenuScene);
    RunFrames(1);
    // The player manager may not exist in the first frames, hence the null check before its loaded
    // flag is read. Waiting for the flag keeps later presses from acting on a half-loaded profile.
    ASSERT_TRUE(RunUntil(
        [] {
          auto* p = PlayerManagerMainMenu::GetInstance();
          return p && p->IsLoaded;
        },
        5.f));
    RunFrames(1);
  }
  std::string Scene() const { return SceneManager::GetActiveScene()->name(); }
  bool Press(const std::string& name) {
    // The result is taken before the frame runs, so it tells whether the button accepted this
    // press. Tests use a false result to prove that a second tap was refused.
    const bool pressed = engine::UiDriver::Press(name);
    RunFrames(1);
    return pressed;
  }
  // Presses as soon as the button takes a press (panels that run their bars first).
  bool PressWhenShown(const std::string& name) {
    // The press itself is the condition being polled: a refused attempt is repeated for up to ten
    // seconds, and the first accepted one ends the wait.
    return RunUntil([&] { return engine::UiDriver::Press(name); }, 10.f);
  }
  bool VideoReady() {
    return RunUntil(
        [] {
          auto* ads = Zelkora::AdManager::AdRequestHandler::GetInstance();
          return ads && ads->HasRewardAdLoaded();
        },
        10.f);
  }
  void DeliverTwice() {
    // Raises the reward and the close event twice for a single video. Callers add the payment to
    // their totals once, so a handler that pays on both rounds breaks the next comparison.
    for (int i = 0; i < 2; ++i) {
      network->RaiseRewarded();
      network->RaiseClosed();
      RunFrames(1);
    }
  }
  int Saved(int id) {
    std::vector<PurchaseRecord> r;
    float v = 0.f;
    FileManagerMainMenu::GetInstance().DeserializeAndGetData(
        r, v, std::string(PlayerConstantDataMainMenu::ASSETPURCHASEINFOPATH));
    auto it =
        std::find_if(r.begin(), r.end(), [id](const PurchaseRecord& p) { return p.AssetId == id; });
    // A missing record gives -1, which keeps it apart from an item whose stored count is 0.
    return it == r.end() ? -1 : it->PurchaseCount;
  }
  PersonalInfoMainMenu SavedProfile() {
    PersonalInfoMainMenu p;
    float v = 0.f;
    FileManagerMainMenu::GetInstance().DeserializeAndGetData(
        p, v, std::string(PlayerConstantDataMainMenu::PERSONALINFOPATH));
    return p;
  }
  // The match's rewards screen, its reward doubled by a video answered twice; gives what it
  // will pay.
  void OpenDoubledRewards(int kills, bool won, int& cash, int& gold) {
    BuildEnd();
    // What the match's persistent root does when a match starts.
    GameComponentsDoNotDestroy::MatchStatisticsSaved = false;
    user->TotalKills = kills;
    GameManager::IsGameWon = won;
    winner->OpenAchievementPanel();
    RunFrames(1);
    ASSERT_TRUE(VideoReady());
    // Read before the button is pressed, since the video changes the total itself. Applying both
    // answers would take it past twice this amount.
    const int single = rewards->TotalCashVal;
    ASSERT_TRUE(Press("DoubleRewardButton"));
    DeliverTwice();
    EXPECT_EQ(rewards->TotalCashVal, 2 * single) << "doubled once";
    cash = rewards->TotalCashVal;
    gold = rewards->TotalGoldVal;
  }

  std::shared_ptr<platform::fakes::FakeAdNetwork> network;
  std::shared_ptr<platform::fakes::FakeAnalytics> analytics;
};

TEST_F(ProgressionRun, EverythingEarnedSurvivesARestartAndNothingIsPaidTwice) {
  OpenMenu();
  ASSERT_TRUE(Press("AcceptPressed"));
  auto* data = FetchingAndUpdatingPlayerManagerMainMenu::GetInstance();
  data->PlayerSavedInfo->TotalCash = 10000;
  data->PlayerSavedInfo->TotalGold = 100;
  data->SavePersonalInfo();
  // Starting values for kills, bullets and armour are noted before anything is earned, because the
  // final checks compare differences and not fixed amounts.
  const unsigned kills = data->PlayerSavedInfo->TotalKills;
  RunSeconds(2.6f);
  // Videos become available from here on, so each later offer first waits for VideoReady.
  network->available = true;
  const int scarBullets = Saved(2), armour = Saved(11);
  int cash = 10000, gold = 100;

  // A package (500 cash, 40 Scar bullets).
  ASSERT_TRUE(VideoReady());
  ASSERT_TRUE(Press("AdsButton"));
  ASSERT_TRUE(Press("AdPackage0"));
  DeliverTwice();
  ASSERT_TRUE(Press("OkRewardEarnedButton"));
  ASSERT_TRUE(Press("AdsBackButton"));
  cash += 500;

  // The arsenal: a Scar upgrade for cash, tapped twice, then body armour for gold; on the way
  // the carousel shows the AR15 and the sniper, each a shown gun taken into use.
  ASSERT_TRUE(Press("ShopButton"));
  RunFrames(2);
  EXPECT_EQ(R::TotalCash, cash) << "the arsenal's ledger holds the package";
  ASSERT_TRUE(Press("ScarUpgradeCashButton"));
  EXPECT_FALSE(Press("ScarUpgradeCashButton"));
  cash -= 3100;
  // The price must leave the ledger in memory and the saved profile alike, and just once: 10500 -
  // 3100 = 7400.
  EXPECT_EQ(R::TotalCash, cash);
  EXPECT_EQ(SavedProfile().TotalCash, static_cast<std::uint64_t>(cash));
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Press("ArsenalNextButton"));
    RunFrames(1);
  }
  ASSERT_TRUE(Press("KelvarBuyButton"));
  gold -= 40;
  EXPECT_EQ(R::TotalGold, gold);
  // Index 14 is the sniper, taken into use while the carousel passed it. Buying the armour that
  // follows must not change the gun in use, and the skin offer later depends on it.
  EXPECT_EQ(R::DefaultGunIndex, 14);
  ASSERT_TRUE(Press("ArsenalBackButton"));

  // A team match won; its payout, then the rain mode claimed with cash, tapped twice.
  int matchCash = 0, matchGold = 0;
  // The mode is static and has to be set before the end screens are built, because it decides
  // which of them follow the payout.
  GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
  OpenDoubledRewards(3, true, matchCash, matchGold);
  ASSERT_TRUE(Press("NewGameButton"));
  cash += matchCash;
  gold += matchGold;
  EXPECT_EQ(R::TotalCash, cash);
  ASSERT_TRUE(PressWhenShown("UnlockWithCashButton"));
  EXPECT_FALSE(Press("UnlockWithCashButton"));
  // Skips the button and calls the claim directly, so the method itself must refuse a second
  // payment, not just the disabled button.
  engine::FindObjectOfType<UnlockRewardsProgressManager>()->ClaimWithCash();
  cash -= 3000;
  EXPECT_EQ(R::TotalCash, cash);
  EXPECT_EQ(engine::Prefs::GetInt(std::string(Constants::IsRainModeUnlocked)), 1);
  ASSERT_TRUE(PressWhenShown("ConfettiNextButton"));
  ASSERT_TRUE(RunUntil([this] { return Scene() == Constants::MainMenuScene; }, 5.f));
  // Loads the menu anew and waits for its player data, where the scene check above says nothing
  // about loading being done.
  OpenMenu();

  // The menu built again: its offers and arsenal are the new ones.
  ASSERT_TRUE(VideoReady());
  ASSERT_TRUE(Press("AdsButton"));
  ASSERT_TRUE(Press("AdPackage0"));
  DeliverTwice();
  GameObject* earned = GameObject::Find("RewardEarnedPanel");
  EXPECT_TRUE(earned && earned->activeInHierarchy());
  ASSERT_TRUE(Press("OkRewardEarnedButton"));
  ASSERT_TRUE(Press("AdsBackButton"));
  cash += 500;
  ASSERT_TRUE(Press("ShopButton"));
  EXPECT_EQ(R::TotalCash, cash);
  ASSERT_TRUE(Press("ArsenalBackButton"));

  // A campaign level: the team panel on its first payout, then the skin offer for the gun in
  // use, the sniper.
  GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  // A lost match also pays, and its two kills join the three from the first match in the saved
  // total.
  OpenDoubledRewards(2, false, matchCash, matchGold);
  ASSERT_TRUE(Press("NewGameButton"));
  cash += matchCash;
  gold += matchGold;
  ASSERT_TRUE(PressWhenShown("ContinueCampaignButton"));
  EXPECT_FALSE(Press("ContinueCampaignButton"));
  ASSERT_TRUE(RunUntil([this] { return Scene() == Constants::SkinUnlockScene; }, 5.f));
  RunFrames(2);
  ASSERT_TRUE(VideoReady());
  ASSERT_TRUE(Press("SkinUnlockButton"));
  EXPECT_FALSE(Press("SkinUnlockButton"));
  DeliverTwice();
  // Two answers to one video may unlock one skin, so exactly one event is expected.
  EXPECT_EQ(analytics->CountEvents("skin_unlocked"), 1);
  ASSERT_TRUE(RunUntil([this] { return Scene() == Constants::GameStarterScene; }, 5.f));
  RunFrames(2);

  // The pre-match offer of 550 cash.
  ASSERT_TRUE(VideoReady());
  ASSERT_TRUE(Press("CashAdButton"));
  DeliverTwice();
  cash += 550;
  EXPECT_EQ(R::TotalCash, cash);

  SimulateRestart();
  // The scene list is filled again before the menu can be opened by name in the restarted session.
  RegisterScenes();
  OpenMenu();
  // Brings the stored values back into the static ledger, so the comparisons below test what was
  // saved and not what was left in memory.
  R::FetchDataFromRemote();
  // Apart from the two match payouts this comes to 10000 + 500 - 3100 - 3000 + 500 + 550 = 5450
  // cash, and to 100 - 40 = 60 gold.
  EXPECT_EQ(R::TotalCash, cash);
  EXPECT_EQ(R::TotalGold, gold);
  const PersonalInfoMainMenu saved = SavedProfile();
  EXPECT_EQ(saved.TotalCash, static_cast<std::uint64_t>(cash));
  EXPECT_EQ(saved.TotalGold, static_cast<std::uint64_t>(gold));
  EXPECT_EQ(saved.TotalKills, kills + 5u) << "each match folded once";
  // Each package holds 40 bullets, so two give 80. Counting the repeated answers as well would
  // give 160.
  EXPECT_EQ(Saved(2), scarBullets + 80) << "two packages";
  EXPECT_EQ(Saved(11), armour + 1 - 2) << "one bought, one worn in each match";
  EXPECT_EQ(engine::Prefs::GetInt("scarfirerate"), 10);
  EXPECT_EQ(R::DefaultGunIndex, 14);
  EXPECT_EQ(engine::Prefs::GetInt(std::string(Constants::IsRainModeUnlocked)), 1);
  // Checks of things that were not bought guard against a claim that unlocks too much: the snow
  // mode, the second sniper skin and the Scar skin must all stay locked.
  EXPECT_EQ(engine::Prefs::GetInt(std::string(Constants::IsSnowModeUnlocked), 0), 0);
  EXPECT_EQ(engine::Prefs::GetInt(std::string(FourVsFourUnlockedPanel::kUnlockedKey)), 1);
  EXPECT_EQ(engine::Prefs::GetInt(std::string(Constants::IsSniperSkin1Unlocked)), 1);
  EXPECT_EQ(engine::Prefs::GetInt("currentsniperskin"), 1);
  EXPECT_EQ(engine::Prefs::GetInt(std::string(Constants::IsSniperSkin2Unlocked), 0), 0);
  EXPECT_EQ(engine::Prefs::GetInt(std::string(Constants::IsScarSkin1Unlocked), 0), 0);
  EXPECT_GE(R::TotalCash, 0);
  EXPECT_GE(R::TotalGold, 0);
}

}  // namespace
