/*
 * Checks how a match sets itself up and how its rules act on soldiers: armour, stored settings,
 * difficulty, late catch-up, explosions, bullet power, bot health, map parts and the end of a
 * match. Many inputs are static fields or stored preferences, which must be set before BuildMatch
 * when the match start reads them. Bots are added afterwards, and a test then overwrites health,
 * clock or counters just before the call it examines.
 */
#include <string>

#include "combat/BotsHealthCalculator.h"
#include "combat/Weapon.h"
#include "combat/WeaponSwitch.h"
#include "core/Constants.h"
#include "core/NewGunsUnlockDetails.h"
#include "core/RemoteValueFetch.h"
#include "frontend/SettingsMainMenu.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/MapPartOneGetter.h"
#include "match/MapPartTwoGetter.h"
#include "match/MapPartsManager.h"
#include "match/Timer.h"
#include "match/UIManagerGameplay.h"
#include "support/SoldierArena.h"

using namespace engine;

namespace {
class MatchContext : public testing_support::SoldierArena {};
}  // namespace

TEST_F(MatchContext, HelmetAndVestAtMatchStart) {
  // One helmet and one vest are used up per match, each worth 150 armour: {2, 0} leaves one helmet
  // and 150, {1, 1} leaves nothing and 300. With none in stock the count stays 0 and does not go
  // negative.
  struct Case {
    int helmets, vests, armour, helmetsLeft, vestsLeft;
  } cases[] = {{2, 0, 150, 1, 0}, {1, 1, 300, 0, 0}, {0, 3, 150, 0, 2}, {0, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    RemoteValueFetch::HelmetNumber = c.helmets;
    RemoteValueFetch::JackerNumber = c.vests;
    BuildMatch();
    EXPECT_EQ(user->KelvarHealth, c.armour);
    EXPECT_EQ(RemoteValueFetch::HelmetNumber, c.helmetsLeft);
    EXPECT_EQ(RemoteValueFetch::JackerNumber, c.vestsLeft);
    EXPECT_EQ(GameModeManager::IsUsingHelmet, c.helmets > 0);
    EXPECT_EQ(GameModeManager::IsUsingKelvar, c.vests > 0);
  }
}

TEST_F(MatchContext, StartSettings) {
  // 19 is replaced by 180 while 20 is kept, so the border lies between them.
  for (auto [setting, look] : {std::pair{19, 180.f}, std::pair{20, 20.f}, std::pair{75, 75.f}}) {
    SettingsMainMenu::SENSITIVITY = setting;
    Prefs::SetInt(Constants::FriendlyFire, 1);
    BuildMatch();
    EXPECT_EQ(Constants::Sensitivity, look);
    GameManager* game = GameManager::GetInstance();
    EXPECT_TRUE(GameManager::IsFriendlyForeOn);
    EXPECT_EQ(game->ExplosionDeathRaius, 6.f);
    EXPECT_EQ(game->WinCashValue, 250);
    EXPECT_EQ(game->WinGoldValue, 30);
  }
}

TEST_F(MatchContext, TeamMatchDifficultiesFromStoredSettings) {
  BuildMatch();
  GameManager::GetInstance()->Set4vs4Difficulties();
  EXPECT_EQ(MonsterController::EnemiesHealth, 120.f);
  EXPECT_EQ(MonsterController::MaxBulletInMagazine, 12.f);
  EXPECT_EQ(MonsterController::ShootDelayTimeMin, 0.2f);
  EXPECT_EQ(MonsterController::ShootDelayTimeMax, 0.6f);
  // The first call ran before this key was written here and gave 120; the second has to pick up
  // 150 from the preferences.
  Prefs::SetInt(Constants::EnemiesHealth, 150);
  GameManager::GetInstance()->Set4vs4Difficulties();
  EXPECT_EQ(MonsterController::EnemiesHealth, 150.f);
}

TEST_F(MatchContext, LateMatchCatchUpTable) {
  // The extra grows with the opponents' lead: 17 to 6 gives 5, 14 to 6 gives 4, 13 to 6 gives 3
  // and 7 to 6 gives 1. The last two rows switch it off, one by a single second too many on the
  // clock, the other by a user with 4 kills instead of 5.
  struct Case {
    int remaining, userKills, playersKills, opponentsKills, extra;
  } cases[] = {
      {60, 5, 6, 17, 5}, {60, 5, 6, 14, 4}, {60, 5, 6, 13, 3},
      {60, 5, 6, 7, 1},  {61, 5, 6, 17, 0}, {60, 4, 6, 17, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.remaining) + " s, " + std::to_string(c.opponentsKills));
    BuildMatch();
    MonsterController* mate = AddBot("Mate", std::string(Constants::PlayersTeam));
    MonsterController* foe = AddBot("Foe", std::string(Constants::OpponentsTeam));
    RunSeconds(1.1f);
    Timer::GetInstance()->_minute = c.remaining / 60;
    Timer::GetInstance()->_second = c.remaining % 60;
    // The HUD counts the kill itself before the catch-up reads the counters.
    UIManagerGameplay::GetInstance()->_playersTotalKills = c.playersKills - 1;
    UIManagerGameplay::GetInstance()->_opponentsTotalKills = c.opponentsKills;
    user->TotalKills = c.userKills;
    foe->MainHealth = 1;
    foe->PlayerShut(10, mate->gameObject());
    // Extras go to the same pair: in the first row the mate ends with 1 + 5 = 6 kills and the foe
    // with 6 deaths.
    EXPECT_EQ(mate->TotalKills, 1 + c.extra);
    EXPECT_EQ(foe->TotalDeaths, 1 + c.extra);
  }
}

TEST_F(MatchContext, Explosions) {
  BuildMatch();
  MonsterController* inside = AddBot("Inside", std::string(Constants::OpponentsTeam), {5.9f, 0, 0});
  MonsterController* edge = AddBot("Edge", std::string(Constants::OpponentsTeam), {0, 0, 6.f});
  RunSeconds(1.1f);
  // 5000 outlasts one blast of 3000 but not two, which lets the kill happen partway through the
  // loop.
  inside->MainHealth = edge->MainHealth = 5000;
  GameManager* game = GameManager::GetInstance();
  // The radius is strict, and the user's blast falls off with distance past 2 units.
  struct Case {
    glm::vec3 at;
    int lost;
  } userCases[] = {{{1.5f, 0, 0}, 1000}, {{5.f, 0, 0}, 50}, {{6.5f, 0, 0}, 0}};
  for (const auto& c : userCases) {
    user->MainHealth = 5000;
    user->KelvarHealth = 0;
    user->transform()->SetPosition(c.at);
    game->Explosion({0, 0, 0}, true);
    EXPECT_EQ(5000 - user->MainHealth, c.lost);
  }
  // Three blasts of 3000 inside the radius: the second one kills, and health stops at 0.
  EXPECT_EQ(inside->MainHealth, 0);
  EXPECT_TRUE(inside->IsDead());
  EXPECT_EQ(edge->MainHealth, 5000);
  // The third blast meets a bot that is already dead and must not count as another kill.
  EXPECT_EQ(user->TotalKills, 1);  // the blast is credited to the user by default
}

TEST_F(MatchContext, ExplosionCreditsTheSoldierThatCausedIt) {
  BuildMatch();
  MonsterController* mate = AddBot("Mate", std::string(Constants::PlayersTeam), {20, 0, 0});
  MonsterController* foe = AddBot("Foe", std::string(Constants::OpponentsTeam), {1, 0, 0});
  // User and mate stand outside the radius of 6, so the foe is the sole one hit and the credit
  // depends on the last argument alone.
  user->transform()->SetPosition({50, 0, 0});
  RunSeconds(1.1f);
  GameManager::GetInstance()->Explosion({0, 0, 0}, false, mate->gameObject());
  EXPECT_TRUE(foe->IsDead());
  EXPECT_EQ(mate->TotalKills, 1);
  EXPECT_EQ(user->TotalKills, 0);
}

TEST_F(MatchContext, SafeguardGrenadeFallsOffWithDistance) {
  GameModeManager::GameMode = std::string(Constants::GameModeCampaign);
  LevelDesigner::CurrentLevelType = "safeguardMode";
  MonsterController::EnemiesHealth = 1000;
  BuildMatch();
  MonsterController* near = AddBot("Near", std::string(Constants::OpponentsTeam), {10, 0, 0});
  MonsterController* far = AddBot("Far", std::string(Constants::OpponentsTeam), {200, 0, 0});
  user->transform()->SetPosition({0, 0, 500});
  RunSeconds(1.1f);
  near->MainHealth = far->MainHealth = 1000;
  GameManager::GetInstance()->Explosion({0, 0, 0}, true);
  // Both bots stand far beyond the 6 units that bound a blast in the test above, yet both lose
  // health: 66 at 10 units and 3 at 200.
  EXPECT_EQ(near->MainHealth, 1000 - 66);
  EXPECT_EQ(far->MainHealth, 1000 - 3);
}

TEST_F(MatchContext, SniperBulletPowerInSinglePrecision) {
  BuildMatch();
  GameObject* holder = GameObject::Create("Weapons");
  holder->AddComponent<WeaponSwitch>();
  GameManager* game = GameManager::GetInstance();
  game->SetBulletPowerValue(55, true);
  // The flag raises 55 to 99. The value is a whole number, so a product landing just below 99 and
  // cut down would show here as 98.
  EXPECT_EQ(game->_bulletPowerValue, 99);
  game->SetBulletPowerValue(40, false);
  EXPECT_EQ(game->_bulletPowerValue, 40);
}

TEST_F(MatchContext, BotsHealthFollowsTheUsersRifle) {
  BuildMatch();
  auto* catalogue = GameObject::Create("Catalogue")->AddComponent<NewGunsUnlockDetails>();
  // Fourteen entries whose WeaponIndex equals their place in the list, so looking a rifle up
  // either way gives the same gun.
  for (int i = 0; i <= 13; ++i) {
    auto settings = std::make_shared<Ostrel::WeaponSettingSO>();
    settings->WeaponIndex = i;
    settings->BulletPowerVal = 10;
    catalogue->AllGuns.push_back({Prefab{}, settings});
  }
  // A mate's bounds are half the opponent's, rounded up: 149 gives 75 and 129 gives 65.
  struct Case {
    int rifle, oppMin, oppMax, mateMin, mateMax;
  } cases[] = {{0, 100, 149, 50, 75}, {4, 80, 129, 40, 65}, {13, 10, 20, 5, 10}};
  for (const auto& c : cases) {
    NewGunsUnlockDetails::CurrentUsingRifleIndex = c.rifle;
    for (int i = 0; i < 200; ++i) {
      int opp = BotsHealthCalculator::GetBotsHealth(Constants::OpponentsTeam);
      int mate = BotsHealthCalculator::GetBotsHealth(Constants::PlayersTeam);
      EXPECT_GE(opp, c.oppMin);
      EXPECT_LE(opp, c.oppMax);
      EXPECT_GE(mate, c.mateMin);
      EXPECT_LE(mate, c.mateMax);
    }
  }
  // An index outside the catalogue, or a rifle without power, still gives a living bot.
  NewGunsUnlockDetails::CurrentUsingRifleIndex = 99;
  EXPECT_GE(BotsHealthCalculator::GetBotsHealth(Constants::OpponentsTeam), 1);
}

TEST_F(MatchContext, MapPartsShownByPart) {
  for (int part : {1, 2, 3}) {
    MapPartsManager::_mapPart = part;
    Ref<GameObject> one, two;
    LoadScene("map", [&](Scene&) {
      GameObject::Create("Game")->AddComponent<GameManager>();
      GameObject::Create("Parts")->AddComponent<MapPartsManager>();
      one = GameObject::Create("PartOne");
      one->AddComponent<MapPartOneGetter>();
      two = GameObject::Create("PartTwo");
      two->AddComponent<MapPartTwoGetter>();
    });
    // Part 1 shows the first object alone, part 2 the second alone, and part 3 both.
    EXPECT_EQ(one->activeSelf(), part != 2);
    EXPECT_EQ(two->activeSelf(), part != 1);
  }
}

TEST_F(MatchContext, GameFinishedFreezesThenHidesTheCampaignSoldiers) {
  for (const char* mode : {"4vs4gamemode", "levelsGameMode"}) {
    GameModeManager::GameMode = mode;
    BuildMatch();
    auto* modeManager = GameModeManager::GetInstance();
    for (int i = 0; i < 3; ++i)
      modeManager->PlayersTeam.emplace_back(
          AddBot("Mate" + std::to_string(i), std::string(Constants::PlayersTeam))->gameObject());
    // The user comes last, at index 3, and is hidden at the end like the mates at 1 and 2.
    modeManager->PlayersTeam.emplace_back(user->gameObject());
    for (int i = 0; i < 4; ++i)
      modeManager->OpponentsTeam.emplace_back(
          AddBot("Foe" + std::to_string(i), std::string(Constants::OpponentsTeam))->gameObject());
    RunFrames(2);
    modeManager->GameFinished();
    bool campaign = std::string(mode) == "levelsGameMode";
    // A campaign end first only disables a soldier's controller and leaves the soldier in view for
    // about three seconds; the team mode hides the opponents at once.
    if (campaign) {
      EXPECT_TRUE(modeManager->OpponentsTeam[0]->activeSelf());
      EXPECT_FALSE(modeManager->OpponentsTeam[0]->GetComponent<MonsterController>()->enabled());
      RunSeconds(3.1f);
    }
    for (auto& foe : modeManager->OpponentsTeam) EXPECT_FALSE(foe->activeSelf());
    EXPECT_TRUE(modeManager->PlayersTeam[0]->activeSelf());
    for (std::size_t i = 1; i < 4; ++i) EXPECT_FALSE(modeManager->PlayersTeam[i]->activeSelf());
  }
}
