#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/Constants.h"
#include "core/FetchingAndUpdatingGamestoreMainMenu.h"
#include "core/FetchingAndUpdatingPlayerManagerMainMenu.h"
#include "core/FileManagerMainMenu.h"
#include "core/PlayerConstantDataMainMenu.h"
#include "core/PlayerManagerMainMenu.h"
#include "core/PlayerPrefsValuesAll.h"
#include "core/PurchaseRecord.h"
#include "core/RemoteValueFetch.h"
#include "support/MenuScene.h"

namespace {

using C = PlayerConstantDataMainMenu;
using Data = FetchingAndUpdatingPlayerManagerMainMenu;

class PlayerProfile : public testing_support::MenuScene {
 protected:
  PersonalInfoMainMenu& Profile() { return *Data::GetInstance()->PlayerSavedInfo; }
  PersonalInfoMainMenu SavedProfile() {
    PersonalInfoMainMenu p;
    float v = 0.f;
    EXPECT_TRUE(FileManagerMainMenu::GetInstance().DeserializeAndGetData(
        p, v, std::string(C::PERSONALINFOPATH)));
    return p;
  }
  std::vector<PurchaseRecord> SavedInventory() {
    std::vector<PurchaseRecord> r;
    float v = 0.f;
    FileManagerMainMenu::GetInstance().DeserializeAndGetData(r, v,
                                                             std::string(C::ASSETPURCHASEINFOPATH));
    return r;
  }
};

TEST_F(PlayerProfile, FirstRunSeedsTheProfileOnceAndALaterRunKeepsIt) {
  OpenMenu();
  auto* data = Data::GetInstance();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->IsFirstGame);  // stays true for the rest of this menu start
  EXPECT_TRUE(PlayerManagerMainMenu::GetInstance()->IsLoaded);
  EXPECT_EQ(PlayerManagerMainMenu::GetInstance()->PlayerSavedInfo, data->PlayerSavedInfo);
  EXPECT_EQ(Profile().TotalCash, 1000u);
  EXPECT_EQ(Profile().TotalGold, 100u);
  EXPECT_EQ(Profile().UserName, "Player");
  EXPECT_EQ(engine::Prefs::GetInt(C::ISFIRSTGAME, 1), 0);
  EXPECT_EQ(SavedProfile(), Profile());

  // The player spends and plays; a later run reads the file and seeds nothing.
  Profile().TotalCash = 40;
  Profile().UserName = "Rhea";
  Profile().TotalGame = 3;
  data->SavePersonalInfo();
  SimulateRestart();
  OpenMenu();
  EXPECT_FALSE(Data::GetInstance()->IsFirstGame);
  EXPECT_EQ(Profile().TotalCash, 40u);
  EXPECT_EQ(Profile().UserName, "Rhea");
  EXPECT_EQ(Profile().TotalGame, 3u);
}

TEST_F(PlayerProfile, AFirstRunAgainSeedsOnlyWhatDoesNotRead) {
  OpenMenu();
  Profile().TotalCash = 7;
  Profile().TotalGold = 8;
  Profile().UserName = "Rhea";
  Profile().TotalKills = 12;
  Data::GetInstance()->SavePersonalInfo();
  auto* store = FetchingAndUpdatingGamestoreMainMenu::GetInstance();
  store->Records().assign({{Constants::GrenadesNumberIndex, AssetData::AmoType::Grenade, 42}});
  store->SavePurchaseRecord();

  // A run that stopped between the profile and the inventory: the inventory is seeded, the
  // readable profile is kept.
  SimulateRestart();
  std::filesystem::remove(dataDir() + "/" + std::string(C::ASSETPURCHASEINFOPATH));
  OpenMenu();
  EXPECT_TRUE(Data::GetInstance()->IsFirstGame);
  EXPECT_EQ(Profile().TotalCash, 7u);
  EXPECT_EQ(Profile().TotalGold, 8u);
  EXPECT_EQ(Profile().UserName, "Rhea");
  EXPECT_EQ(Profile().TotalKills, 12u);
  EXPECT_EQ(SavedInventory().size(), 6u);

  // Lost stored settings (a first run again by the flag): every readable file is kept.
  FetchingAndUpdatingGamestoreMainMenu::GetInstance()->Records().assign(
      {{Constants::GrenadesNumberIndex, AssetData::AmoType::Grenade, 42}});
  FetchingAndUpdatingGamestoreMainMenu::GetInstance()->SavePurchaseRecord();
  engine::Prefs::Save();
  SimulateRestart();
  std::filesystem::remove(engine::Prefs::FilePath());
  OpenMenu();
  EXPECT_TRUE(Data::GetInstance()->IsFirstGame);
  EXPECT_EQ(Profile().TotalCash, 7u);
  EXPECT_EQ(Profile().UserName, "Rhea");
  ASSERT_EQ(SavedInventory().size(), 1u);
  EXPECT_EQ(SavedInventory()[0].PurchaseCount, 42);
  EXPECT_EQ(engine::Prefs::GetInt(C::ISFIRSTGAME, 1), 0);

  // An unreadable profile on a first run is seeded, and the unreadable file is kept aside.
  SimulateRestart();
  std::filesystem::remove(engine::Prefs::FilePath());
  std::string profilePath = dataDir() + "/" + std::string(C::PERSONALINFOPATH);
  { std::ofstream(profilePath, std::ios::trunc) << "from a newer build"; }
  OpenMenu();
  EXPECT_EQ(Profile().TotalCash, 1000u);
  EXPECT_EQ(Profile().UserName, "Player");
  std::ifstream aside(profilePath + ".damaged");
  std::string kept((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, "from a newer build");
}

TEST_F(PlayerProfile, ADamagedProfileOnALaterRunIsNotReseeded) {
  OpenMenu();
  SimulateRestart();
  {
    std::ofstream out(dataDir() + "/" + std::string(C::PERSONALINFOPATH), std::ios::trunc);
    out << "not a save file";
  }
  OpenMenu();
  EXPECT_EQ(Profile().TotalCash, 0u);
  EXPECT_FALSE(Profile().UserName.has_value());
  // Still where it was until the first save over it in this run, then kept beside it.
  std::string path = dataDir() + "/" + std::string(C::PERSONALINFOPATH);
  EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
  Data::GetInstance()->SavePersonalInfo();
  std::ifstream aside(path + ".damaged");
  std::string kept((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, "not a save file");
}

// A second visit to the menu in one run: the new singletons remove themselves, and the kept
// one's first-run flag must be refreshed before any Start reads it, whichever starts first.
TEST_F(PlayerProfile, ASecondMenuVisitNeverReseedsTheInventory) {
  for (bool storeFirst : {false, true}) {
    SCOPED_TRACE(storeFirst ? "store starts first" : "profile starts first");
    SimulateRestart();
    std::filesystem::remove_all(dataDir() + "/Data");
    engine::Prefs::DeleteAll();
    OpenMenu(storeFirst);
    auto* kept = Data::GetInstance();
    // Play a match: spend ammunition and money, written back at once.
    RemoteValueFetch::FetchDataFromRemote();
    RemoteValueFetch::DecreaseAmmoCount(Constants::ScarBulletsIndex, 15);
    RemoteValueFetch::TotalCash -= 300;
    RemoteValueFetch::UpdatePurchasedData();
    LoadScene("match", [](engine::Scene&) {});

    OpenMenu(storeFirst);
    EXPECT_EQ(Data::GetInstance(), kept);
    EXPECT_FALSE(kept->IsFirstGame);
    EXPECT_EQ(Profile().TotalCash, 700u);
    auto& records = *FetchingAndUpdatingGamestoreMainMenu::GetInstance()->PurchasedRecords;
    auto scar = std::find_if(records.begin(), records.end(),
                             [](const PurchaseRecord& r) { return r.AssetId == 2; });
    ASSERT_NE(scar, records.end());
    EXPECT_EQ(scar->PurchaseCount, 120 - 15);
  }
}

TEST_F(PlayerProfile, DerivedStatistics) {
  struct Case {
    std::uint32_t games, wins, kills, deaths, headshots, bullets;
    float ratio, winPct, rating;
  } cases[] = {
      {0, 0, 0, 0, 0, 0, 0.f, 0.f, 0.f},
      {0, 0, 0, 4, 3, 50, 0.f, 0.f, 0.f},        // no kills: no headshot or bullet term
      {4, 2, 0, 4, 0, 0, 0.f, 50.f, 2.0f},       // (2.5 + 0) x 0.8
      {0, 0, 5, 0, 0, 0, 5.f, 0.f, 0.2f},        // 0.25 x 0.8 x 0.8 = 0.16
      {2, 3, 0, 0, 0, 0, 0.f, 100.f, 4.0f},      // 3 wins of 2 matches
      {10, 5, 20, 10, 4, 100, 2.f, 50.f, 4.0f},  // 3.984
      {1, 1, 1, 1, 5, 1, 1.f, 100.f, 5.4f},      // headshot share capped: 5.432
  };
  for (const auto& c : cases) {
    PersonalInfoMainMenu p;
    p.TotalGame = c.games;
    p.TotalWins = c.wins;
    p.TotalKills = c.kills;
    p.TotalDeaths = c.deaths;
    p.TotalHeadShot = c.headshots;
    p.TotalBulletFires = c.bullets;
    Data::ReComputeStats(p);
    SCOPED_TRACE(testing::Message() << c.games << " games " << c.kills << " kills");
    EXPECT_FLOAT_EQ(p.KillToDeathRatio, c.ratio);
    EXPECT_FLOAT_EQ(p.WinPercentage, c.winPct);
    EXPECT_FLOAT_EQ(p.PlayerRating, c.rating);
  }
}

TEST_F(PlayerProfile, EverySaveRecomputesTheStatistics) {
  OpenMenu();
  Profile().TotalGame = 10;
  Profile().TotalWins = 5;
  Profile().TotalKills = 20;
  Profile().TotalDeaths = 10;
  Profile().TotalHeadShot = 4;
  Profile().TotalBulletFires = 100;
  Data::GetInstance()->SavePersonalInfo();
  PersonalInfoMainMenu saved = SavedProfile();
  EXPECT_FLOAT_EQ(saved.KillToDeathRatio, 2.f);
  EXPECT_FLOAT_EQ(saved.WinPercentage, 50.f);
  EXPECT_FLOAT_EQ(saved.PlayerRating, 4.0f);
}

TEST_F(PlayerProfile, WinCountersAreStoredAndReadBackWhenTheComponentStarts) {
  OpenMenu();
  PlayerPrefsValuesAll::AddNew4vs4GameWin(false);
  EXPECT_EQ(PlayerPrefsValuesAll::Total4V4Played, 1);
  EXPECT_EQ(PlayerPrefsValuesAll::TotalGameWin4Vs4, 0);
  PlayerPrefsValuesAll::AddNew4vs4GameWin(true);
  PlayerPrefsValuesAll::AddNewCampaignGameWin();
  EXPECT_EQ(engine::Prefs::GetInt("total4v4gamesplayedprefs"), 2);
  EXPECT_EQ(engine::Prefs::GetInt("total4vs4game"), 1);
  EXPECT_EQ(engine::Prefs::GetInt("campaignTotalGames"), 1);

  SimulateRestart();
  // A match finished before any scene read the counters still counts from the stored ones.
  PlayerPrefsValuesAll::AddNewCampaignGameWin();
  EXPECT_EQ(PlayerPrefsValuesAll::TotalGameWinCampaignMode, 2);
  OpenMenu();
  EXPECT_EQ(PlayerPrefsValuesAll::Total4V4Played, 2);
  EXPECT_EQ(PlayerPrefsValuesAll::TotalGameWin4Vs4, 1);
  EXPECT_EQ(PlayerPrefsValuesAll::GetInstance()->SciFiMapWinNeed, 10);
}

}  // namespace
