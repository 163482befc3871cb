/*
 * Checks what stands between the main menu and a match: the ammunition and network gates, the menu
 * music, the count of returning runs, the jump to team matches after an unlock and the handing of
 * stored fire rates to the weapon settings. The scenes come from the shared front-end fixture, and
 * most tests enter through Open, then set static state and trigger one step. That state is global
 * and outlives a scene load, so cases in a loop set again the values they depend on. Results are
 * read from visible panels, the loading flag and Prefs.
 */
#include "core/Constants.h"
#include "core/FetchingAndUpdatingGamestoreMainMenu.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/presentation/AudioSource.h"
#include "frontend/FourVsFourUnlockedPanel.h"
#include "frontend/LoadingGameManager.h"
#include "frontend/MenuMusic.h"
#include "frontend/SettingsMainMenu.h"
#include "match/BeforeGameStartsSettings.h"
#include "match/GameModeManager.h"
#include "match/GamePlayStarterTorvik.h"
#include "match/MapPartsManager.h"
#include "platform/Services.h"
#include "platform/testing/FakeAnalytics.h"
#include "platform/testing/ReachabilityDouble.h"
#include "services/FireBaseInitializer.h"
#include "services/RemoteConfigValues.h"
#include "support/FrontEndScenes.h"

namespace {

using engine::Prefs;
using R = RemoteValueFetch;

class PreMatch : public testing_support::FrontEndScenes {
 protected:
  // The pre-match scene after its ledger reload.
  void Open() {
    // The starter is entered from the menu, as in a real run. The extra 0.1 s makes sure the
    // delayed ledger reload is over before a test changes ammunition values.
    OpenMainMenu();
    OpenGameStarter();
    RunSeconds(GamePlayStarterTorvik::kLedgerReloadDelay + 0.1f);
  }
  bool Loading() { return LoadingGameManager::GetInstance()->isLoading(); }
  void SetRecord(int assetId, int count) {
    auto& records = FetchingAndUpdatingGamestoreMainMenu::GetInstance()->Records();
    // Bound by reference, so the change lands in the manager's own records. A missing asset is
    // appended, which makes the call work with or without an existing record.
    for (auto& r : records)
      if (r.AssetId == assetId) {
        r.PurchaseCount = count;
        return;
      }
    records.push_back({assetId, AssetData::AmoType::Bullet, count});
  }
};

struct GateCase {
  int gun, scar, ar15, sniper;
  bool loads;
};

// Guns 12 and 13 need 3 spare magazines of their own kind, guns 14 and 0 need 2 for the sniper.
// The refused rows give the other guns 9 and the accepted rows give them 0, so a gate that looked
// at the wrong gun would fail.
TEST_F(PreMatch, AmmunitionGateBySpareMagazinesOfTheGunInUse) {
  MapPartsManager::_mapPart = 3;
  for (const GateCase c :
       {GateCase{12, 2, 9, 9, false}, GateCase{12, 3, 0, 0, true}, GateCase{13, 9, 2, 9, false},
        GateCase{13, 0, 3, 0, true}, GateCase{14, 9, 9, 1, false}, GateCase{14, 0, 0, 2, true},
        GateCase{0, 9, 9, 1, false}, GateCase{0, 0, 0, 2, true}}) {
    Open();
    R::DefaultGunIndex = c.gun;
    R::ScarMagazines = c.scar;
    R::AR15Magazines = c.ar15;
    R::SniperMagazines = c.sniper;
    BeforeGameStartsSettings::GetInstance()->StartGame();
    RunFrames(1);
    EXPECT_EQ(Loading(), c.loads) << "gun " << c.gun;
    EXPECT_EQ(Shown("LowAmmoWarningPanel"), !c.loads) << "gun " << c.gun;
  }
}

TEST_F(PreMatch, AScarNeedsEightyBullets) {
  MapPartsManager::_mapPart = 3;
  for (int bullets : {79, 80}) {
    Open();
    SetRecord(Constants::ScarBulletsIndex, bullets);
    // No magazine count is written here. The fetch below has to carry the bullet record and the
    // gun id into the values the gate reads, which puts the limit between 79 and 80 bullets.
    FetchingAndUpdatingGamestoreMainMenu::GetInstance()->CurrentDefaultGunId = 12;
    R::FetchDataFromRemote();
    BeforeGameStartsSettings::GetInstance()->StartGame();
    RunFrames(1);
    EXPECT_EQ(Loading(), bullets == 80) << bullets;
  }
}

TEST_F(PreMatch, NetworkGate) {
  auto reach = std::make_shared<platform::ReachabilityDouble>();
  reach->value = engine::NetworkReachability::NotReachable;
  platform::Services::Set<platform::IReachability>(reach);
  // The device stays offline in all three rows. The campaign passes although the remote flag asks
  // for a connection, and a team match is stopped just while that flag is set.
  struct Case {
    std::string_view mode;
    bool remoteNeedsInternet;
    bool passes;
  };
  for (const Case c :
       {Case{Constants::GameModeCampaign, true, true}, Case{Constants::GameMode4vs4, true, false},
        Case{Constants::GameMode4vs4, false, true}}) {
    Open();
    GameModeManager::GameMode = std::string(c.mode);
    MapPartsManager::CurrentMap = std::string(Constants::DirtMap);
    RemoteConfigValues::InternetNeededFor4vs4 = c.remoteNeedsInternet;
    // Without this the line logged by the refused row would still be found in the row after it.
    engine::Log::Clear();
    // Activating the panel starts the check; its outcome is visible one frame later.
    Find("InternetConnectionCheckerPanel")->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Shown("WeatherSelectionPanel"), c.passes) << c.mode;
    EXPECT_EQ(Shown("NoInternetPanel"), !c.passes) << c.mode;
    EXPECT_EQ(Shown("OkayButton"), !c.passes) << c.mode;
    EXPECT_EQ(engine::Log::Contains("------Internet NOT Connected------"), !c.passes);
  }
}

TEST_F(PreMatch, MenuMusicOnEnteringFollowsTheMusicSetting) {
  for (int music : {0, 70}) {
    OpenMainMenu();
    // Silences the menu first, so music heard afterwards was started by entering the pre-match
    // scene. A setting of 70 means a volume of 0.7, and 0 means no playback.
    MenuMusic::Source()->Stop();
    SettingsMainMenu::MUSIC = music;
    OpenGameStarter();
    engine::AudioSource* source = MenuMusic::Source();
    EXPECT_EQ(source->isPlaying(), music > 0) << music;
    if (music > 0) {
      EXPECT_FLOAT_EQ(source->volume, 0.7f);
    }
  }
}

TEST_F(PreMatch, ReturnsAreCountedOncePerRun) {
  FireBaseInitializer::IsInitialized = true;
  Open();
  // A second entry in the same run must not count again.
  Open();
  RunFrames(2);
  EXPECT_EQ(Prefs::GetInt(GamePlayStarterTorvik::_totalReturnCounts, 0), 1);
  // Ends the run but keeps Prefs, so the count goes on from 1 to 2. Scenes and the analytics flag
  // are set up anew before the next entry.
  SimulateRestart();
  RegisterScenes();
  FireBaseInitializer::IsInitialized = true;
  Open();
  RunFrames(2);
  EXPECT_EQ(Prefs::GetInt(GamePlayStarterTorvik::_totalReturnCounts, 0), 2);
}

TEST_F(PreMatch, ReturnsWaitForTheAnalyticsClient) {
  // A client whose start-up check is not answered yet.
  auto client = std::make_shared<platform::fakes::FakeAnalytics>();
  platform::Services::Set<platform::IAnalytics>(client);
  Open();
  // The count waits over these frames and is made up after the answer, so the return is delayed
  // and not lost.
  RunFrames(20);
  EXPECT_EQ(Prefs::GetInt(GamePlayStarterTorvik::_totalReturnCounts, 0), 0);
  ASSERT_TRUE(client->AnswerDependencyCheck());
  RunFrames(2);
  EXPECT_EQ(Prefs::GetInt(GamePlayStarterTorvik::_totalReturnCounts, 0), 1);
}

TEST_F(PreMatch, JustUnlockedTeamMatchesOpenOnTheMapPanelOnce) {
  OpenMainMenu();
  // Both the stored and the current mode say campaign, so the switch to team matches can come just
  // from the unlock flag, which is cleared on use.
  Prefs::SetString(Constants::GameMode, Constants::GameModeCampaign);
  GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  FourVsFourUnlockedPanel::FourVs4JustUnlocked = true;
  OpenGameStarter();
  EXPECT_TRUE(Shown("MapSelectionPanel"));
  EXPECT_EQ(Prefs::GetString(Constants::GameMode), Constants::GameMode4vs4);
  EXPECT_FALSE(FourVsFourUnlockedPanel::FourVs4JustUnlocked);
}

TEST_F(PreMatch, StoredFireRatesReachTheGuns) {
  // Stored in hundredths: 8 reaches the gun as a fire rate of 0.08.
  Prefs::SetInt(Constants::_scarFireRate, 8);
  OpenMainMenu();
  auto scar = std::make_shared<Ostrel::WeaponSettingSO>();
  // The test and the component share one settings object, so what the starter writes can be read
  // here after the scene has loaded.
  engine::SceneManager::RegisterScene("starter", [scar](engine::Scene&) {
    engine::GameObject::Create("Start")->AddComponent<GamePlayStarterTorvik>()->ScarSettings = scar;
  });
  engine::SceneManager::LoadScene("starter");
  RunFrames(2);
  EXPECT_FLOAT_EQ(scar->fireRate, 0.08f);
  EXPECT_EQ(BeforeGameStartsSettings::CurrentLevel, 0);
}

}  // namespace
