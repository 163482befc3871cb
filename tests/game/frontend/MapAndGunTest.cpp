/*
 * Runs the pre-match screen from the choice of map to the start of the match: unlocking maps and
 * weather, buying magazines and the warnings that hold back loading. OpenTeamMatch reaches the
 * screen through the real menu, Wallet sets the balances in memory, and the tests press buttons
 * and compare balances, stored unlocks and the chosen map part. SavedWallet restarts and opens the
 * menu again to read what was really saved, so it comes after the checks on the open screen.
 * Purchases puts each buy button through the same two cases, the exact price and one less.
 */
#include <functional>
#include <string>

#include "core/Constants.h"
#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "core/NewGunsUnlockDetails.h"
#include "core/PlayerManagerMainMenu.h"
#include "core/PlayerPrefsValuesAll.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/presentation/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/GunSelectBeforeGameplay.h"
#include "frontend/LevelSelectionDefaultWeaponSelection.h"
#include "frontend/LoadingGameManager.h"
#include "frontend/MenuMusic.h"
#include "frontend/TermsAndConditonManager.h"
#include "match/BeforeGameStartsSettings.h"
#include "match/GameModeManager.h"
#include "match/GamePlayStarterTorvik.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "match/MapPartsManager.h"
#include "support/FrontEndScenes.h"

namespace {

using engine::Prefs;
using R = RemoteValueFetch;

class MapsAndGuns : public testing_support::FrontEndScenes {
 protected:
  // The team match's pre-match scene after its ledger reload.
  void OpenTeamMatch() {
    Prefs::SetInt(TermsAndConditonManager::PrivacyAcceptedPrefs, 1);
    OpenMainMenu();
    ASSERT_TRUE(Press("FourVsFourPressed"));
    RunFrames(1);
    // Waits until the delayed reload is over, so that the balances and magazines a test sets come
    // after it.
    RunSeconds(GamePlayStarterTorvik::kLedgerReloadDelay + 0.1f);
  }
  // Changes the balances in memory and not the saved profile. The frame lets the buttons react to
  // the new amounts.
  void Wallet(int cash, int gold) {
    R::TotalCash = cash;
    R::TotalGold = gold;
    RunFrames(1);
  }
  // The saved profile's balances after a restart.
  std::pair<std::uint64_t, std::uint64_t> SavedWallet() {
    // The scenes are registered again after the restart, before the menu opens. Objects a test
    // found earlier belong to the old scenes and should not be used after this call. Returns cash
    // first, then gold.
    SimulateRestart();
    RegisterScenes();
    OpenMainMenu();
    auto profile = PlayerManagerMainMenu::GetInstance()->PlayerSavedInfo;
    return {profile->TotalCash, profile->TotalGold};
  }
  bool Loading() { return LoadingGameManager::GetInstance()->isLoading(); }
};

TEST_F(MapsAndGuns, WinterUnlockNowForCashIsPaidSavedAndSelected) {
  OpenTeamMatch();
  Wallet(12000, 0);
  ASSERT_TRUE(Press("ShowUnlockPanelWinter"));
  ASSERT_TRUE(Press("BuyWithCashButton"));
  // The price is 10000, so 2000 of the 12000 remain. Paying with cash also selects the map, which
  // is part 4.
  EXPECT_EQ(R::TotalCash, 2000);
  EXPECT_EQ(Prefs::GetInt(Constants::IsWinterMapUnlocked, 0), 1);
  EXPECT_EQ(MapPartsManager::_mapPart, 4);
  EXPECT_EQ(MapPartsManager::CurrentMap, Constants::WinterMap);
  EXPECT_FALSE(Shown("UnlockMapNowPanelWinter"));
  EXPECT_EQ(SavedWallet().first, 2000u);
}

TEST_F(MapsAndGuns, WinterUnlockNowForGoldLeavesTheMapUnselected) {
  OpenTeamMatch();
  // Puts another map in place first: it would change to 4 if the gold purchase selected the winter
  // map as the cash purchase does.
  MapPartsManager::_mapPart = 3;
  Wallet(0, 1500);
  ASSERT_TRUE(Press("ShowUnlockPanelWinter"));
  ASSERT_TRUE(Press("BuyWithGoldButton"));
  EXPECT_EQ(R::TotalGold, 500);
  EXPECT_EQ(Prefs::GetInt(Constants::IsWinterMapUnlocked, 0), 1);
  EXPECT_EQ(MapPartsManager::_mapPart, 3);
  EXPECT_TRUE(Shown("MapSelectionPanel"));
}

TEST_F(MapsAndGuns, WinterUnlockByWinsIsFree) {
  OpenTeamMatch();
  Wallet(700, 70);
  ASSERT_TRUE(Press("ShowUnlockPanelWinter"));
  EXPECT_FALSE(Press("UnlockWithWinsButton"));  // not interactable without the wins
  // The wins of both modes count together, 3 + 2. The frame after them lets the button become
  // interactable.
  PlayerPrefsValuesAll::TotalGameWin4Vs4 = 3;
  PlayerPrefsValuesAll::TotalGameWinCampaignMode = 2;
  RunFrames(1);
  ASSERT_TRUE(Press("UnlockWithWinsButton"));
  EXPECT_EQ(Prefs::GetInt(Constants::IsWinterMapUnlocked, 0), 1);
  EXPECT_EQ(R::TotalCash, 700);
  EXPECT_EQ(R::TotalGold, 70);
  EXPECT_EQ(MapPartsManager::_mapPart, 4);
}

TEST_F(MapsAndGuns, ALockedMapCardCannotBeChosen) {
  OpenTeamMatch();
  MapPartsManager::_mapPart = 3;
  // Nothing is unlocked here, so both cards refuse the press and the earlier choice of map stays.
  EXPECT_FALSE(Press("EpisodesPanelPressed4"));
  EXPECT_FALSE(Press("EpisodesPanelPressed5"));
  EXPECT_EQ(MapPartsManager::_mapPart, 3);
}

TEST_F(MapsAndGuns, RainShortOfCashSaysSoAndStoresNothing) {
  OpenTeamMatch();
  ASSERT_TRUE(Press("EpisodesPanelPressed3"));
  RunFrames(1);
  ASSERT_TRUE(Shown("WeatherSelectionPanel"));
  // One short of the rain price of 3000.
  Wallet(2999, 0);
  ASSERT_TRUE(Press("RainWithCash"));
  EXPECT_TRUE(Shown("RainInsufficientText"));
  EXPECT_EQ(Find("RainInsufficientText")->GetComponent<engine::Text>()->text, "INSUFFICIENT CASH");
  EXPECT_EQ(R::TotalCash, 2999);
  EXPECT_EQ(Prefs::GetInt(Constants::RainUnlockedForDirtMap, 0), 0);
  EXPECT_FALSE(Shown("RainPropertiesPanel"));
  // The same text object serves both currencies, so the second message replaces the first. It
  // hides itself about two seconds later.
  ASSERT_TRUE(Press("RainWithGold"));
  EXPECT_EQ(Find("RainInsufficientText")->GetComponent<engine::Text>()->text, "INSUFFICIENT GOLD");
  RunSeconds(2.1f);
  EXPECT_FALSE(Shown("RainInsufficientText"));
}

TEST_F(MapsAndGuns, SnowIsOfferedOnTheWinterMapOnly) {
  // Stored before the screen opens, because the test has to press the winter card, which a locked
  // map refuses.
  Prefs::SetInt(Constants::IsWinterMapUnlocked, 1);
  OpenTeamMatch();
  ASSERT_TRUE(Press("EpisodesPanelPressed3"));
  RunFrames(1);
  EXPECT_FALSE(Shown("SnowModeButton"));
  EXPECT_FALSE(Shown("SnowWithCash"));
  ASSERT_TRUE(Press("BackButtonPressed"));
  ASSERT_TRUE(Press("EpisodesPanelPressed4"));
  RunFrames(1);
  EXPECT_TRUE(Shown("SnowModeButton"));
  EXPECT_TRUE(Shown("SnowWithCash"));
}

TEST_F(MapsAndGuns, TheMusicComesBackAfterTwoDucks) {
  OpenTeamMatch();
  engine::AudioSource* music = MenuMusic::Source();
  music->volume = 0.7f;
  MenuMusic::Duck(0.01f, 2.45f);
  RunSeconds(1.f);
  // Comes while the music is still ducked to 0.01. The volume to return to must remain 0.7 and not
  // the ducked value found at this moment.
  MenuMusic::Duck(0.1f, 2.45f);
  EXPECT_FLOAT_EQ(music->volume, 0.1f);
  // Now 3 s after the first duck but 2 s after the second, so the first timer of 2.45 s must no
  // longer count. The next 0.6 s pass the second one.
  RunSeconds(2.f);
  EXPECT_FLOAT_EQ(music->volume, 0.1f);  // the second duck restarted the timer
  RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(music->volume, 0.7f);
}

TEST_F(MapsAndGuns, AGunBelowTheRecommendedOneWarnsOnceThenStarts) {
  // Rifle 3 is below the recommended 5 and rifle 5 just meets it. The whole menu is opened again
  // for each, so the second round starts without the first one's warning.
  for (int rifle : {3, 5}) {
    Prefs::SetInt(TermsAndConditonManager::PrivacyAcceptedPrefs, 1);
    OpenMainMenu();
    OpenGameStarter();
    RunSeconds(0.4f);
    GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
    // Created after the last scene change, so that the change does not destroy it.
    auto* level = engine::GameObject::Create("Level")->AddComponent<LevelDetailsForCampaign>();
    level->GunForThisLevel = LevelDetailsForCampaign::Gun::Rifle;
    level->RecommendedGunIndex = 5;
    LevelDesigner::CurrentLevelDetails = level;
    MapPartsManager::_mapPart = 1;
    NewGunsUnlockDetails::CurrentUsingRifleIndex = rifle;
    R::DefaultGunIndex = 13;
    // Enough magazines to keep the low-ammunition panel out of this test.
    R::AR15Magazines = 5;
    GunSelectBeforeGameplay::GetInstance()->ShowGunSelectionPanel();
    RunFrames(1);
    EXPECT_EQ(Shown("GunUpgradeWarningText"), rifle < 5);
    ASSERT_TRUE(Press("StartGameButton"));
    EXPECT_EQ(Shown("WrongGunWarningPanel"), rifle < 5);
    EXPECT_EQ(Loading(), rifle >= 5);
    if (rifle < 5) {
      // The first press only showed the warning; the second one goes through and starts the match.
      ASSERT_TRUE(Press("StartGameButton"));
      EXPECT_TRUE(Loading());
    }
  }
}

TEST_F(MapsAndGuns, StartWithTooLittleAmmunitionOpensTheLowAmmoPanelOnly) {
  OpenTeamMatch();
  R::DefaultGunIndex = 12;
  // Two magazines are too few to start. The panel opens on top of the gun choice, and the gun
  // stays as chosen.
  R::ScarMagazines = 2;
  GunSelectBeforeGameplay::GetInstance()->ShowGunSelectionPanel();
  RunFrames(1);
  ASSERT_TRUE(Press("StartGameButton"));
  EXPECT_TRUE(Shown("LowAmmoWarningPanel"));
  EXPECT_TRUE(Shown("SelectionPanel"));
  EXPECT_FALSE(Loading());
  EXPECT_EQ(R::DefaultGunIndex, 12);
}

TEST_F(MapsAndGuns, ALowSniperBuysAMagazineAndMayFight) {
  OpenTeamMatch();
  R::DefaultGunIndex = 14;
  R::SniperMagazines = 1;
  // 4 loose bullets and one magazine of 10 give the 14 shown. Buying a magazine makes it 24.
  R::SniperBullets = 4;
  R::SniperMagazineCapacity = 10;
  R::SniperMagazinePrice = 150;
  Wallet(150, 0);
  Find("LowAmmoWarningPanel")->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(Find("TotalBullets")->GetComponent<engine::Text>()->text, "14");
  EXPECT_FALSE(Shown("FightButton"));
  // The ad button stands in for cash: it stays hidden while the 150 covers a magazine and appears
  // once the balance is 0.
  EXPECT_FALSE(Shown("BuyAmmoWithAdButton"));
  ASSERT_TRUE(Press("BuyAmmoWithCashButton"));
  EXPECT_EQ(R::TotalCash, 0);
  EXPECT_EQ(R::SniperMagazines, 2);
  EXPECT_TRUE(Shown("FightButton"));
  // The fight button appears at once, but the bullet count is checked after a wait and not right
  // after the purchase.
  RunSeconds(1.6f);
  EXPECT_EQ(Find("TotalBullets")->GetComponent<engine::Text>()->text, "24");
  EXPECT_TRUE(Shown("BuyAmmoWithAdButton"));  // no cash left for another
  // A fight needs a chosen map, so one is set before the press.
  MapPartsManager::_mapPart = 3;
  ASSERT_TRUE(Press("FightButton"));
  EXPECT_TRUE(Loading());
  EXPECT_EQ(SavedWallet().first, 0u);
}

TEST_F(MapsAndGuns, ThePickerWarnsBelowSixtyScarBullets) {
  OpenTeamMatch();
  GunSelectBeforeGameplay::GetInstance()->ShowGunSelectionPanel();
  RunFrames(1);
  auto* picker = LevelSelectionDefaultWeaponSelection::GetInstance();
  ASSERT_NE(picker, nullptr);
  R::ScarMagazineCapacity = 20;
  struct Case {
    int bullets, magazines;
    glm::vec4 border;
    bool warning;
  };
  // With 20 to a magazine, 0 + 3 x 20 = 60 is just enough and the border stays white. 19 + 2 x 20
  // = 59 turns it red and shows the warning.
  for (const Case c : {Case{0, 3, {1, 1, 1, 1}, false}, Case{19, 2, {1, 0, 0, 1}, true}}) {
    R::ScarBullets = c.bullets;
    R::ScarMagazines = c.magazines;
    picker->SetDefaultGun(12);
    EXPECT_EQ(picker->ScarBorder->color, c.border);
    EXPECT_EQ(picker->ScarLowAmmoText->activeSelf(), c.warning);
    EXPECT_EQ(picker->UsingScarText->text, "USING");
    EXPECT_EQ(picker->UsingAR15Text->text, "USE");
  }
  // An index without a gun in the picker is stored all the same, but no longer marks the Scar as
  // in use.
  picker->SetDefaultGun(77);
  EXPECT_EQ(R::DefaultGunIndex, 77);
  EXPECT_FALSE(picker->ScarBorder->gameObject()->activeSelf());
}

// Every buy button of the pre-match screen: the exact balance leaves 0 and is on disk after a
// restart; one short changes and saves nothing.
struct Buy {
  const char* name;
  std::function<void()> open;  // after the scene is open: bring the button on screen
  const char* button;
  bool gold;
  int price;
  std::string_view key;  // the stored unlock, if any
};

// The parameter is a row number in Table and not a Buy, because the rows hold lambdas that need
// the running fixture.
class Purchases : public MapsAndGuns, public ::testing::WithParamInterface<int> {
 protected:
  std::vector<Buy> Table() {
    auto unlockPanel = [this](const char* panel) {
      return [this, panel] { ASSERT_TRUE(Press(panel)); };
    };
    auto weatherOn = [this](const char* map) {
      return [this, map] {
        ASSERT_TRUE(Press(map));
        RunFrames(1);
      };
    };
    // Opens the panel for the Scar. Its row costs 80 at a magazine price of 40, so this purchase
    // takes twice the price, unlike the sniper's above.
    auto lowAmmo = [] {
      R::DefaultGunIndex = 12;
      R::ScarMagazinePrice = 40;
      FrontEndScenes::Find("LowAmmoWarningPanel")->SetActive(true);
    };
    return {
        {"winter cash", unlockPanel("ShowUnlockPanelWinter"), "BuyWithCashButton", false, 10000,
         Constants::IsWinterMapUnlocked},
        {"winter gold", unlockPanel("ShowUnlockPanelWinter"), "BuyWithGoldButton", true, 1000,
         Constants::IsWinterMapUnlocked},
        {"scifi cash", unlockPanel("ShowUnlockPanelSciFi"), "BuyWithCashButton", false, 20000,
         Constants::IsSciFiMapUnlocked},
        {"scifi gold", unlockPanel("ShowUnlockPanelSciFi"), "BuyWithGoldButton", true, 2000,
         Constants::IsSciFiMapUnlocked},
        {"rain cash", weatherOn("EpisodesPanelPressed1"), "RainWithCash", false, 3000,
         Constants::RainUnlockedForIndustrialMap},
        {"rain gold", weatherOn("EpisodesPanelPressed3"), "RainWithGold", true, 300,
         Constants::RainUnlockedForDirtMap},
        {"snow cash", weatherOn("EpisodesPanelPressed4"), "SnowWithCash", false, 5000,
         Constants::SnowUnlockedForWinterMap},
        {"snow gold", weatherOn("EpisodesPanelPressed4"), "SnowWithGold", true, 500,
         Constants::SnowUnlockedForWinterMap},
        {"magazines", lowAmmo, "BuyAmmoWithCashButton", false, 80, {}},
    };
  }
};

TEST_P(Purchases, ExactBalanceLeavesZeroOnDiskAndOneShortChangesNothing) {
  for (int shortBy : {0, 1}) {
    SCOPED_TRACE(shortBy ? "one short" : "exact");
    // Both rounds run in one test, so the unlock bought in the first must be wiped before the
    // second.
    Prefs::DeleteAll();
    Prefs::SetInt(Constants::IsWinterMapUnlocked, 1);  // the snow buttons are on that map
    Prefs::SetInt(TermsAndConditonManager::PrivacyAcceptedPrefs, 1);
    OpenTeamMatch();
    const Buy buy = Table()[GetParam()];
    SCOPED_TRACE(buy.name);
    const int balance = buy.price - shortBy;
    // The other currency is 0, so a purchase that charged the wrong one could not pass unnoticed.
    // For rain with cash the two rounds hold 3000 and then 2999.
    Wallet(buy.gold ? 0 : balance, buy.gold ? balance : 0);
    buy.open();
    // The winter map's own unlock is bought here; the snow buttons needed it open to show.
    if (buy.key == Constants::IsWinterMapUnlocked) Prefs::DeleteKey(buy.key);
    RunFrames(1);
    // Wallet did not touch this profile, so it still holds the balance saved earlier. When the
    // purchase fails, that amount must be found after the restart, not the one set in memory.
    auto profile = FetchingAndUpdatingPlayerManagerMainMenu::GetInstance()->PlayerSavedInfo;
    const std::uint64_t onDiskBefore = buy.gold ? profile->TotalGold : profile->TotalCash;
    // The result is not checked, because with one too little the button may refuse the press. The
    // balances and the stored unlock decide.
    Press(buy.button);
    const int left = buy.gold ? R::TotalGold : R::TotalCash;
    EXPECT_EQ(left, shortBy ? balance : 0);
    EXPECT_GE(R::TotalCash, 0);
    EXPECT_GE(R::TotalGold, 0);
    // Magazines have no stored unlock, so that row is judged by the balance alone.
    if (!buy.key.empty()) {
      EXPECT_EQ(Prefs::GetInt(buy.key, 0), shortBy ? 0 : 1);
    }
    const auto saved = SavedWallet();
    EXPECT_EQ(buy.gold ? saved.second : saved.first, shortBy ? onDiskBefore : 0u);
    // Checked again because SavedWallet has restarted the game in between: the unlock must have
    // been stored, or still be absent.
    if (!buy.key.empty()) {
      EXPECT_EQ(Prefs::GetInt(buy.key, 0), shortBy ? 0 : 1);
    }
  }
}

// Covers rows 0 to 8 of Table. A row added there is not run until the upper end is raised as well,
// and an end past the table would read beyond the vector.
INSTANTIATE_TEST_SUITE_P(EveryBuyButton, Purchases, ::testing::Range(0, 9));

}  // namespace
