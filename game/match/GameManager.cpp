/*
 * Prepares the state of a match and then turns events into damage, kills and time effects. Start
 * must run first: it clears the end flags, spends the user's armour and sets the blast radius that
 * Explosion relies on. Explosion hands its damage to soldiers, bots or hostages according to the
 * campaign level type, then works out the user's share separately. ManupulateKillsAndDeaths adds
 * extra kills late in a match, and SetTimeScale slows the game until its coroutine restores it.
 */
#include "match/GameManager.h"

#include <algorithm>
#include <cmath>

#include "combat/AmmoManager.h"
#include "combat/BotsShootController.h"
#include "combat/CampaignModeEnemyHit.h"
#include "combat/MonsterController.h"
#include "combat/Weapon.h"
#include "combat/WeaponSwitch.h"
#include "core/AudioManager.h"
#include "core/Constants.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/presentation/AudioSource.h"
#include "frontend/SettingsMainMenu.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/MapPartsManager.h"
#include "match/Timer.h"
#include "match/UIManagerGameplay.h"
#include "missions/HostessController.h"
#include "missions/RescueHostessLevel.h"
#include "missions/SniperLevelManager.h"

engine::Ref<GameManager> GameManager::Instance;
bool GameManager::IsUsingScope = false;
bool GameManager::IsFriendlyForeOn = false;
bool GameManager::HasInternetConnection = false;
bool GameManager::IsGameWon = false;
bool GameManager::NewLevelUnlocked = false;
int GameManager::CurrentLevel = 0;

namespace {
// Repeats the initial values given above, so a new static that must not outlive a run needs a line
// in both places.
const bool registered = engine::ProcessStatics::Register([] {
  GameManager::Instance = nullptr;
  GameManager::IsUsingScope = false;
  GameManager::IsFriendlyForeOn = false;
  GameManager::HasInternetConnection = false;
  GameManager::IsGameWon = false;
  GameManager::NewLevelUnlocked = false;
  GameManager::CurrentLevel = 0;
});

// Both conditions matter: CurrentLevelType is a static and may still hold a campaign type while a
// team match is being played.
bool IsCampaignLevel(std::string_view type) {
  return GameModeManager::GameMode == Constants::GameModeCampaign &&
         LevelDesigner::CurrentLevelType == type;
}

void StopAgent(MonsterController& soldier) {
  if (soldier.ThisAgent && soldier.ThisAgent->enabled()) soldier.ThisAgent->isStopped = true;
}
}  // namespace

GameManager* GameManager::GetInstance() {
  return engine::CachedInstance(Instance);
}

void GameManager::Start() {
  IsUsingScope = false;
  // A level that ended during a burn view left the bots holding fire: every match clears it.
  MonsterController::ToShootAtPlayer = true;
  IsGameWon = false;
  // Only a team match sets fixed rewards here; in other modes both values are left as they are.
  if (GameModeManager::GameMode == Constants::GameMode4vs4) {
    WinCashValue = 250;
    WinGoldValue = 30;
  }
  IsUserDead = false;

  // The flags are taken from the stock before it is spent. With one helmet left, IsUsingHelmet is
  // true for this match and the count then drops to 0.
  GameModeManager::IsUsingHelmet = RemoteValueFetch::HelmetNumber > 0;
  GameModeManager::IsUsingKelvar = RemoteValueFetch::JackerNumber > 0;
  auto* hud = UIManagerGameplay::GetInstance();
  MonsterController* user = hud ? hud->Player.get() : nullptr;
  // Each piece gives 150 points and both give 300; a match uses up one of each piece worn. With
  // neither, 0 is still written, so no armour carries over.
  int armour = 0;
  if (GameModeManager::IsUsingHelmet && GameModeManager::IsUsingKelvar) {
    armour = 300;
    --RemoteValueFetch::HelmetNumber;
    --RemoteValueFetch::JackerNumber;
  } else if (GameModeManager::IsUsingHelmet) {
    armour = 150;
    --RemoteValueFetch::HelmetNumber;
  } else if (GameModeManager::IsUsingKelvar) {
    armour = 150;
    --RemoteValueFetch::JackerNumber;
  }
  if (user) user->KelvarHealth = armour;

  // A setting below 20 is treated as unset and becomes 180: 19 gives 180, while 20 stays 20.
  Constants::Sensitivity = SettingsMainMenu::SENSITIVITY < 20
                               ? 180.f
                               : static_cast<float>(SettingsMainMenu::SENSITIVITY);
  IsGameFinished = false;
  IsFriendlyForeOn = engine::Prefs::GetInt(Constants::FriendlyFire, 0) == 1;
  RemoteValueFetch::UpdateGameNumber();
  // Gives near() in Explosion its reach. The field starts at 0, and with that no distance would
  // count as near.
  ExplosionDeathRaius = 6.f;
  if (auto* parts = MapPartsManager::GetInstance()) parts->SetMapPartsFalse();
  // Worked out again at every start, so the exemption from reloading ends with the level that
  // granted it.
  AmmoManager::NoNeedToReload = IsCampaignLevel("safeguardMode") &&
                                LevelDesigner::CurrentLevelDetails &&
                                LevelDesigner::CurrentLevelDetails->IsFirstLevelOfThisType;
}

void GameManager::Set4vs4Difficulties() {
  // The two classes keep separate delay statics, and both pairs must be set to the same range.
  MonsterController::ShootDelayTimeMin = 0.2f;
  MonsterController::ShootDelayTimeMax = 0.6f;
  BotsShootController::ShootDelayTimeMin = 0.2f;
  BotsShootController::ShootDelayTimeMax = 0.6f;
  // Health and magazine size come from preferences, with 120 and 12 used when nothing is stored.
  MonsterController::EnemiesHealth =
      static_cast<float>(engine::Prefs::GetInt(Constants::EnemiesHealth, 120));
  MonsterController::MaxBulletInMagazine =
      static_cast<float>(engine::Prefs::GetInt(Constants::EnemiesMaxBulletsInMagazine, 12));
}

void GameManager::SetBulletPowerValue(int bulletPower, bool isSniper) {
  int power = bulletPower;
  // The gun in hand overrides the argument. The argument also stands when the gun has no Weapon
  // component or its weapon has no settings.
  if (auto* weapons = WeaponSwitch::GetInstance())
    if (engine::GameObject* gun = weapons->GetCurrentWeaponObject())
      if (auto* weapon = gun->GetComponent<Ostrel::Weapon>(); weapon && weapon->weaponSetting)
        power = weapon->weaponSetting->BulletPowerVal;
  // Single precision on purpose: 55 x 1.8 is 99 here, 98 in double.
  if (isSniper) power = static_cast<int>(static_cast<float>(power) * 1.8f);
  _bulletPowerValue = power;
}

// Damage depends on the level type. Sniper levels pass nearby bots to CampaignModeEnemyHit, rescue
// levels hit hostages as well as soldiers, and a grenade in a safeguard level weakens with
// distance. Every other case deals 3000 to soldiers within ExplosionDeathRaius. The user's damage
// follows in all cases, by a rule of its own.
void GameManager::Explosion(const glm::vec3& position, bool IsGrenade, engine::GameObject* cause) {
  engine::GameObject* hitter = cause ? cause : Player.get();
  if (ExplosionAudio) {
    ExplosionAudio->transform()->SetPosition(position);
    ExplosionAudio->Play();
  }
  // The test is strict: with a radius of 6, a target exactly 6 away is spared.
  auto near = [&](const engine::GameObject* g) {
    return g &&
           engine::Vector3::Distance(g->transform()->position(), position) < ExplosionDeathRaius;
  };
  // The list may grow while soldiers react; walk a copy. The user's own soldier is in the list
  // but takes its blast damage once, below, not also as a hit.
  std::vector<engine::Ref<MonsterController>> soldiers;
  for (auto& s : AllPlayersList)
    if (s && !s->IsUserPlayer) soldiers.push_back(s);
  // This branch goes through AllBots alone; the soldiers copied above are not hit in a sniper
  // level.
  if (IsCampaignLevel("SniperMode")) {
    auto* sniper = SniperLevelManager::GetInstance();
    auto* router = CampaignModeEnemyHit::GetInstance();
    if (sniper && router)
      for (auto& bot : std::vector<engine::Ref<engine::GameObject>>(sniper->AllBots))
        if (near(bot.get())) router->EnemyHit(bot.get());
  } else if (IsCampaignLevel("rescuehostessmode")) {
    if (auto* level = RescueHostessLevel::GetInstance())
      for (auto& hostage : std::vector<engine::Ref<HostessController>>(level->AllHostages))
        if (hostage && near(hostage->gameObject())) hostage->HostageShut();
    for (auto& s : soldiers)
      if (s && near(s->gameObject())) {
        // The agent is stopped before the hit, so that it does not go on steering a soldier that
        // has just been shot.
        StopAgent(*s);
        s->PlayerShut(3000.f, hitter);
      }
  } else if (IsCampaignLevel("safeguardMode") && IsGrenade) {
    // No radius applies here: every soldier in the copy is hit, with less power the farther away
    // it stands.
    for (auto& s : soldiers) {
      // Tested again although the copy took only set refs, since the reaction to an earlier hit
      // may have removed this soldier.
      if (!s) continue;
      float d = engine::Vector3::Distance(s->transform()->position(), position);
      // At distance 10 this is 1000 / 15, rounded down to 66. At distance 0 the float division
      // gives infinity, which the isfinite test below turns into the full 3000.
      float power = std::floor(1000.f / (1.5f * d));
      s->PlayerShut(std::isfinite(power) ? std::max(0.f, power) : 3000.f, hitter);
    }
  } else {
    for (auto& s : soldiers)
      if (s && near(s->gameObject())) {
        StopAgent(*s);
        s->PlayerShut(3000.f, hitter);
      }
  }
  if (Player) {
    float d = engine::Vector3::Distance(Player->transform()->position(), position);
    // The user's reach is a fixed 6.5, apart from ExplosionDeathRaius. Up to 2 away the loss is
    // 1000; beyond that it is 250 / d cut to a whole number, so 5 away costs 50.
    if (d < 6.5f)
      if (auto* user = Player->GetComponent<MonsterController>())
        user->DeclinePlayersHealth(d > 2.f ? static_cast<int>(250.f / d) : 1000);
  }
  if (ExplosionParticle) {
    engine::GameObject* blast = engine::Instantiate(ExplosionParticle, position);
    blast->SetActive(true);
    // The blast copy is removed after 4 s, so repeated explosions do not pile up effects.
    engine::Destroy(blast, 4.f);
  }
  if (FireParticle) engine::Instantiate(FireParticle, position)->SetActive(true);
}

void GameManager::MetalHit(const glm::vec3& position) {
  if (auto* audio = AudioManager::GetInstance()) audio->MetalHitSound(position);
}

// Extra kills come only when a player's teammate or the user kills an opponent, the user has at
// least 5 kills and no more than 60 s remain. Any missing manager or soldier cancels them.
void GameManager::ManupulateKillsAndDeaths(MonsterController* hitterPlayer,
                                           MonsterController* deadsoldier) {
  if (!hitterPlayer || !deadsoldier || !Player) return;
  auto* user = Player->GetComponent<MonsterController>();
  auto* timer = Timer::GetInstance();
  auto* hud = UIManagerGameplay::GetInstance();
  if (!user || !timer || !hud) return;
  if (user->TotalKills < 5 || hitterPlayer->Team != Constants::PlayersTeam ||
      deadsoldier->Team != Constants::OpponentsTeam || timer->GetRemainingTimeInSeconds() > 60)
    return;
  // The gap is read once, before kills are added. A deficit of 11 or more gives 5 extra kills, 8
  // to 10 gives 4, 2 to 7 gives 3, and anything less, even a lead, gives 1. At 20 against 12 the
  // gap is 8, so 4 are added.
  int d = hud->_opponentsTotalKills - hud->_playersTotalKills;
  int extra = d >= 11 ? 5 : d >= 8 ? 4 : d < 2 ? 1 : 3;
  for (int i = 0; i < extra; ++i) AddNewPlayersKill(hitterPlayer, deadsoldier);
}

// Books one kill on both sides and reports it to the display. Called in a loop, it adds as many
// deaths to the same soldier as kills to the hitter.
void GameManager::AddNewPlayersKill(MonsterController* hitterPlayer,
                                    MonsterController* deadsoldier) {
  ++deadsoldier->TotalDeaths;
  ++hitterPlayer->TotalKills;
  if (auto* hud = UIManagerGameplay::GetInstance()) hud->OpponentDied();
}

void GameManager::DestroObject(engine::GameObject* target, float afterSeconds) {
  engine::Destroy(target, afterSeconds);
}

void GameManager::DestroyMuzzle(engine::GameObject* target, float afterSeconds) {
  engine::Destroy(target, afterSeconds);
}

void GameManager::SetTimeScale(float newScale, float slowmoTime) {
  // Any other scale means a pause or a slow motion already under way. Returning keeps the pause in
  // place and avoids starting a second restore.
  if (engine::Time::timeScale != 1.f) return;
  engine::Time::timeScale = newScale;
  StartCoroutine(RestoreTimeScale(slowmoTime));
}

engine::Coroutine GameManager::RestoreTimeScale(float slowmoTime) {
  // The wait uses real time because scaled time would stretch it: at a scale of 0.25, one game
  // second lasts four real ones.
  co_await engine::WaitForSecondsRealtime{slowmoTime};
  engine::Time::timeScale = 1.f;
}
