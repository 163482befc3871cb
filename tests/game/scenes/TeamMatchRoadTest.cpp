/*
 * Plays one seeded 4vs4 match frame by frame, from loading the game scene to the return to the
 * main menu, and checks screens, timings, kill counts and saved files on the way. The fixture puts
 * loadout, mode, map and weather into static values, so that has to happen before the test loads
 * the scene. ReadDisk takes snapshots of the profile and purchase files, and comparing them shows
 * at which point the match saves. The test is one continuous run, so later steps rely on the state
 * the earlier ones left.
 */
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "combat/JoyStickTouchManager.h"
#include "combat/MonsterController.h"
#include "core/Constants.h"
#include "core/FileManagerMainMenu.h"
#include "core/PersonalInfoMainMenu.h"
#include "core/PlayerConstantDataMainMenu.h"
#include "core/PurchaseRecord.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/input/InputDriver.h"
#include "engine/storage/Application.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "frontend/MatchMakingNameFetcher.h"
#include "match/GameComponentsDoNotDestroy.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/MapPartsManager.h"
#include "match/RainAndSnowModeManagerGameStarter.h"
#include "match/Timer.h"
#include "match/UIManagerGameplay.h"
#include "platform/Services.h"
#include "platform/testing/FakeAnalytics.h"
#include "scenes/BuildList.h"
#include "scenes/PersistentDataPrefab.h"
#include "support/RoadFixture.h"

namespace {

using C = PlayerConstantDataMainMenu;

struct Saved {
  PersonalInfoMainMenu profile;
  // Stays -1 when no helmet record is found, so a missing record can't be mistaken for a count of
  // 0.
  int helmets = -1;
  std::vector<char> profileBytes, recordBytes;
};

// Reads the raw bytes without parsing. A file that can't be opened gives an empty vector, not an
// error.
std::vector<char> Bytes(std::string_view file) {
  std::ifstream in(engine::Application::persistentDataPath() + "/" + std::string(file),
                   std::ios::binary);
  // Stream buffer iterators keep whitespace and newline bytes, which formatted reading with >>
  // would skip.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the data folder holds, read from the files themselves.
Saved ReadDisk() {
  Saved s;
  FileManagerMainMenu& files = FileManagerMainMenu::GetInstance();
  float version = 0.f;
  // Fills the profile from disk instead of copying the live statics, so a value changed only in
  // memory doesn't show up here.
  files.DeserializeAndGetData(s.profile, version, std::string(C::PERSONALINFOPATH));
  std::vector<PurchaseRecord> records;
  files.DeserializeAndGetData(records, version, std::string(C::ASSETPURCHASEINFOPATH));
  for (const PurchaseRecord& r : records)
    if (r.AssetId == Constants::HelmetNumberIndex) s.helmets = r.PurchaseCount;
  s.profileBytes = Bytes(C::PERSONALINFOPATH);
  s.recordBytes = Bytes(C::ASSETPURCHASEINFOPATH);
  return s;
}

// An object that isn't found counts as not shown, and so does one whose parent is inactive.
bool Shown(const char* name) {
  engine::GameObject* g = engine::GameObject::Find(name);
  return g && g->activeInHierarchy();
}

// The team match as `fps play` enters it: the menu's saved state, the map screens' choice of
// the dirt map in rain, then the "GameComponents" scene.
class TeamMatchRoad : public testing_support::RoadFixture {
 protected:
  // Seconds per simulated frame. Events are noticed only between frames, so the time tolerances
  // below are built from this step.
  static constexpr float kDt = 0.05f;

  void SetUp() override {
    RoadFixture::SetUp();
    BootRoad(7);
    // Gun 12 with 80 bullets, one helmet, no armour.
    RemoteValueFetch::DefaultGunIndex = 12;
    // 20 bullets with three magazines of 20 and no extras make the 80: 20 + 3 * 20 + 0.
    RemoteValueFetch::ScarBullets = 20;
    RemoteValueFetch::ScarMagazines = 3;
    RemoteValueFetch::ScarExtraaBullets = 0;
    RemoteValueFetch::HelmetNumber = 1;
    RemoteValueFetch::JackerNumber = 0;
    // Comes after the assignments above because it passes them on to the purchase data; the test
    // then expects to read the one helmet back from disk.
    RemoteValueFetch::UpdatePurchasedData();
    GameModeManager::GameMode = std::string(Constants::GameMode4vs4);
    MapPartsManager::CurrentMap = std::string(Constants::DirtMap);
    MapPartsManager::_mapPart = 3;
    RainAndSnowModeManagerGameStarter::IsRainMode = true;
  }
};

TEST_F(TeamMatchRoad, ASeededMatchFromTheLoadToContinue) {
  const Saved start = ReadDisk();
  ASSERT_EQ(start.helmets, 1);
  engine::SceneManager::LoadScene(std::string(Constants::GameComponentsScene));
  // The game scene leads on to the map scene by itself; the test only waits, for at most 5 s.
  ASSERT_TRUE(RunUntil(
      [] { return engine::SceneManager::GetActiveScene()->name() == Constants::DirtMapScene; }, 5.f,
      kDt));
  RunFrames(2, kDt);

  // The root came along; the resolver is gone and the children kept their places.
  auto* root = GameComponentsDoNotDestroy::GetInstance();
  ASSERT_TRUE(root);
  ASSERT_EQ(root->transform()->childCount(), 3);
  // The first child is empty but still takes index 0, so MatchSet and MatchMaking stay at 1 and 2.
  EXPECT_EQ(root->transform()->GetChild(0)->childCount(), 0);
  EXPECT_EQ(root->Child(1)->name(), "MatchSet");
  EXPECT_EQ(root->Child(2)->name(), "MatchMaking");
  EXPECT_FALSE(root->Child(1)->activeSelf());
  EXPECT_TRUE(root->Child(2)->activeSelf());

  // Eight reveals, then the match set three seconds after the last.
  auto* screen = MatchMakingNameFetcher::GetInstance();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(RunUntil([&] { return screen->_totalSoldiersShown == 8; }, 12.f, kDt));
  const double lastReveal = engine::Time::timeExact;
  ASSERT_TRUE(RunUntil([&] { return root->Child(1)->activeSelf(); }, 4.f, kDt));
  // The change is seen at a frame boundary, so one frame plus a millisecond is allowed: 2.949 to
  // 3.051 s passes.
  EXPECT_NEAR(engine::Time::timeExact - lastReveal, 3.0, kDt + 1e-3);
  EXPECT_FALSE(root->Child(2)->activeSelf());
  RunFrames(2, kDt);

  auto* game = GameManager::GetInstance();
  auto* modes = GameModeManager::GetInstance();
  ASSERT_TRUE(game && modes);
  EXPECT_EQ(game->WinCashValue, 250);
  EXPECT_EQ(game->WinGoldValue, 30);
  EXPECT_EQ(RemoteValueFetch::HelmetNumber, 0);  // worn
  EXPECT_EQ(ReadDisk().helmets, 1);              // and not yet saved
  EXPECT_EQ(analytics->CountEvents("foufvsfour_started"), 1);
  EXPECT_EQ(analytics->CountEvents("Map_Selected_dirtmap"), 1);
  EXPECT_EQ(Timer::GetInstance()->TimerText->text, "02:30");

  ASSERT_TRUE(engine::UiDriver::Press("PurchaseCloseButton"));
  // The opposing team fills up only some frames after the purchase panel is closed, hence the wait
  // before the teams are walked.
  ASSERT_TRUE(RunUntil([&] { return modes->OpponentsTeam.size() == 4; }, 3.f, kDt));
  EXPECT_EQ(engine::Prefs::GetInt("totalgamesforfeatures", 0), 1);
  RunSeconds(0.5f, kDt);
  // Eight soldiers without the user leave seven. A set drops duplicates, so a size of 7 also
  // proves the names differ, and the three friends and four opponents checked below account for
  // all of them.
  std::set<std::string> names;
  for (auto* team : {&modes->PlayersTeam, &modes->OpponentsTeam})
    for (auto& g : *team)
      if (g.get() != game->Player.get())
        names.insert(g->GetComponent<MonsterController>()->PlayersName);
  EXPECT_EQ(names.size(), 7u);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(names.contains(MatchMakingNameFetcher::FriendsNames[i]));
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(names.contains(MatchMakingNameFetcher::OpponentsNames[i]));

  // The first bot to die lies 3.5 s, is gone 5 s, then is back; the user comes back 3.7 s
  // after a death.
  auto* user = game->Player->GetComponent<MonsterController>();
  auto* timer = Timer::GetInstance();
  engine::GameObject* fallen = nullptr;
  // Zero means not seen yet. Each time is stored once, so later deaths don't overwrite the first
  // one's times.
  double fellAt = 0, hiddenAt = 0, backAt = 0, userDiedAt = 0, userBackAt = 0;
  bool secondsSeen = false;
  // Stops with about three seconds left, so that the scripted finish below can still set the score
  // before the clock runs out. The 200 s limit ends the loop if the clock never gets there.
  while (!(timer->_minute == 0 && timer->_second <= 3) && engine::Time::time < 200.f) {
    engine::Runtime::Get().Frame(kDt);
    const double now = engine::Time::timeExact;
    if (!fallen)
      for (auto& g : modes->OpponentsTeam)
        if (g->GetComponent<MonsterController>()->IsDead()) {
          fallen = g.get();
          fellAt = now;
          break;
        }
    if (fallen && hiddenAt == 0 && !fallen->activeSelf()) hiddenAt = now;
    // Needs hiddenAt first, because the fallen bot is still active while it lies on the ground.
    if (fallen && hiddenAt > 0 && backAt == 0 && fallen->activeSelf()) backAt = now;
    if (userDiedAt == 0 && game->IsUserDead) userDiedAt = now;
    if (userDiedAt > 0 && userBackAt == 0 && !game->IsUserDead) userBackAt = now;
    // The text is sampled every frame because 01:05 shows only briefly; it proves that
    // single-digit seconds get a leading zero.
    secondsSeen = secondsSeen || timer->TimerText->text == "01:05";
  }
  EXPECT_TRUE(secondsSeen);
  ASSERT_TRUE(fallen);
  EXPECT_NEAR(hiddenAt - fellAt, 3.5, kDt + 1e-3);
  // 3.5 s lying plus 5 s gone make 8.5 s. Two separate waits can each run over by a frame, hence
  // the doubled step.
  EXPECT_NEAR(backAt - fellAt, 8.5, 2 * kDt + 1e-3);
  // The user may survive this part of the match, and then there is no return to measure.
  if (userDiedAt > 0) {
    EXPECT_NEAR(userBackAt - userDiedAt, 3.7, 2 * kDt + 1e-3);
  }

  // The HUD counts every death of the other side: the soldiers' kills, plus the deaths no
  // soldier of the other side is credited with (blasts, no killer).
  auto* hud = UIManagerGameplay::GetInstance();
  int playersKills = 0, playersDeaths = 0, opponentsKills = 0, opponentsDeaths = 0;
  for (auto& g : modes->PlayersTeam) {
    playersKills += g->GetComponent<MonsterController>()->TotalKills;
    playersDeaths += g->GetComponent<MonsterController>()->TotalDeaths;
  }
  for (auto& g : modes->OpponentsTeam) {
    opponentsKills += g->GetComponent<MonsterController>()->TotalKills;
    opponentsDeaths += g->GetComponent<MonsterController>()->TotalDeaths;
  }
  EXPECT_GT(opponentsDeaths, 0);
  // For example, three opponent deaths with one from a blast give 3 on the HUD but only 2 in the
  // soldiers' own kills, so those are checked as an upper bound further down.
  EXPECT_EQ(hud->GetPlayersTotalKills(), opponentsDeaths);
  EXPECT_EQ(hud->GerOpponentsKills(), playersDeaths);
  EXPECT_LE(playersKills, hud->GetPlayersTotalKills());
  EXPECT_LE(opponentsKills, hud->GerOpponentsKills());

  // Scripted: the user's side one kill behind as the time runs out, whatever the last
  // seconds bring.
  auto kills = [&](const std::vector<engine::Ref<engine::GameObject>>& team) {
    int sum = 0;
    for (std::size_t i = 0; i < 4; ++i)
      sum += team[i]->GetComponent<MonsterController>()->TotalKills;
    return sum;
  };
  auto keepBehind = [&] {
    // Shifts only the user's kills so that the side's sum becomes the opponents' minus one. With 5
    // against 7 it adds 5 - 1 - 7 = -3, and the user's side ends at 4. Repeating it without new
    // kills adds 0.
    user->TotalKills += kills(modes->OpponentsTeam) - 1 - kills(modes->PlayersTeam);
  };
  // The condition also does the adjusting: each check evens out kills made since the last one, so
  // the side is still one behind when the time runs out.
  ASSERT_TRUE(RunUntil(
      [&] {
        keepBehind();
        return Shown("ExtraTimeOffer");
      },
      6.f, kDt));
  // The clock started at 02:30, which is 150 s; the offer is up at a count of 151.
  EXPECT_EQ(timer->_totalSecondsTaken, 151);
  // The offer freezes the game without finishing it, so the match can go on after the ad.
  EXPECT_EQ(engine::Time::timeScale, 0.f);
  EXPECT_FALSE(game->IsGameFinished);
  auto* touch = JoyStickTouchManager::GetInstance();
  EXPECT_FALSE(touch->_isPlayerMovable);
  ASSERT_TRUE(engine::UiDriver::Press("ViewAdButton"));
  // A time scale of 1 marks the end of the ad, and the extra minute is measured from there.
  ASSERT_TRUE(RunUntil([&] { return engine::Time::timeScale == 1.f; }, 40.f, kDt));
  EXPECT_EQ(analytics->CountEvents("fourvfour_life_add"), 1);
  EXPECT_TRUE(touch->_isPlayerMovable);
  EXPECT_TRUE(timer->ExtraTimeEnabled);
  const double extraFrom = engine::Time::timeExact;
  ASSERT_TRUE(RunUntil([&] { return game->IsGameFinished; }, 70.f, kDt));
  // Allows for one whole-second tick of the timer plus two frames of 0.05 s.
  EXPECT_NEAR(engine::Time::timeExact - extraFrom, 60.0, 1.1);
  EXPECT_TRUE(Shown("WinnersPanel4Vs4"));
  EXPECT_TRUE(engine::Prefs::HasKey(std::string(Constants::EnemiesHealth)));

  RunSeconds(1.f, kDt);
  ASSERT_TRUE(engine::UiDriver::Press("ScoreboardContinueButton"));
  RunFrames(2, kDt);
  ASSERT_TRUE(Shown("AchievementPanel"));
  ASSERT_TRUE(engine::UiDriver::Press("DoubleRewardButton"));
  ASSERT_TRUE(RunUntil([] { return Shown("RewardEarnedObject"); }, 40.f, kDt));
  // Taken after the doubled reward has been shown but before the new game button, so the increase
  // checked below belongs to that press.
  const int cashBefore = RemoteValueFetch::TotalCash;
  ASSERT_TRUE(engine::UiDriver::Press("NewGameButton"));
  EXPECT_TRUE(GameComponentsDoNotDestroy::MatchStatisticsSaved);
  const Saved end = ReadDisk();
  // The helmet worn at the start leaves the stored records only now, with the save at the end of
  // the match.
  EXPECT_EQ(end.helmets, 0);
  // The kills include the scripted shifts. The sum still holds because the save and this check
  // read the same field.
  EXPECT_EQ(end.profile.TotalKills,
            start.profile.TotalKills + static_cast<unsigned>(user->TotalKills));
  EXPECT_EQ(end.profile.TotalCash, static_cast<std::uint64_t>(RemoteValueFetch::TotalCash));
  EXPECT_GT(RemoteValueFetch::TotalCash, cashBefore);
  // After the payout the unlock progress shows; leaving it goes home without a second save.
  // Its button takes a press once the bars have run.
  ASSERT_TRUE(RunUntil([] { return engine::UiDriver::Press("UnlockNextButton"); }, 10.f, kDt));
  ASSERT_TRUE(RunUntil(
      [] { return engine::SceneManager::GetActiveScene()->name() == Constants::MainMenuScene; },
      5.f, kDt));
  // Comparing bytes notices a change in any saved field, not just the ones read above.
  EXPECT_EQ(ReadDisk().profileBytes, end.profileBytes);

  // A back press on the next screen saves nothing more.
  engine::InputDriver::TapKey(engine::KeyCode::Escape);
  RunFrames(5, kDt);
  const Saved after = ReadDisk();
  EXPECT_EQ(after.profileBytes, end.profileBytes);
  // The purchase records are compared too, so a helmet taken off a second time would be noticed.
  EXPECT_EQ(after.recordBytes, end.recordBytes);
}

}  // namespace
