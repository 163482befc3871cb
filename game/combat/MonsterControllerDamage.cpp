/*
 * Turns a hit into lost health, and lost health into a death with its scores, effects and respawn.
 * PlayerShut and PlayerShutOnHead split first on IsUserPlayer: the user's damage passes through
 * armour, a bot's goes straight to MainHealth and may make it fire back. Both PlayerDead overloads
 * begin with BeginDeath, which turns away a soldier already dead, and end by raising _isDead, so
 * the steps between run once per death. A known killer adds kill counts, the kill feed and the
 * user's awards; a death without one skips them.
 */
#include <string_view>

#include "combat/BotsAnimationController.h"
#include "combat/BotsMovementController.h"
#include "combat/CameraShakeScriptTorvik.h"
#include "combat/GuardSoldierManager.h"
#include "combat/HeadShotAndDoubleKillNotificationManager.h"
#include "combat/MonsterController.h"
#include "combat/MonsterControllerShared.h"
#include "combat/PlayerBoyController.h"
#include "combat/PlayerDeadManager.h"
#include "combat/PlayersHealthManager.h"
#include "combat/RagDollDeactivator.h"
#include "combat/ShowBulletDirection.h"
#include "combat/ShowOpponentsDirection.h"
#include "combat/SoldiersNavmeshBaseOffsetManager.h"
#include "combat/SourceAndDestinationCoordinates.h"
#include "combat/WhoKillsWhomDisplay.h"
#include "core/AudioManager.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "match/CashAndGoldEarnedDisplayGameplay.h"
#include "match/GameManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDifficultyManager.h"
#include "match/LevelManagerGamePlay.h"
#include "match/UIManagerGameplay.h"
#include "match/VoiceOverManager.h"

// How a soldier takes hits, dies and credits its killer.

using namespace monster_controller;

namespace {
constexpr int kFirstBloodVoice = 17;
constexpr int kEnemyDownVoice = 2;

// Without a notification manager the announcement is dropped; the scores are kept by the callers
// and do not depend on it.
void Notify(std::string_view announce) {
  if (auto* n = HeadShotAndDoubleKillNotificationManager::GetInstance())
    n->ShowNotification(announce);
}

void Voice(int id) {
  if (auto* v = VoiceOverManager::GetInstance()) v->PlayVoiceOverSound(id);
}
}  // namespace

// ---- hits ----------------------------------------------------------------------------------

void MonsterController::ResetHealthOnUsersFirstHit(const MonsterController* hitter) {
  // Works once until the latch is lowered again, and has to run before the damage is subtracted. A
  // bot worn down to 40 by other bots, with a full health of 100, is left at 70 by the user's
  // first shot of 30, not at 10.
  if (!hitter || !hitter->IsUserPlayer || _resetHealthAfterUserShoot) return;
  _resetHealthAfterUserShoot = true;
  MainHealth = FullHealth();
  if (HealthSlider) HealthSlider->gameObject()->SetActive(true);
  if (SignOnHead) SignOnHead->gameObject()->SetActive(false);
}

// The user is handed to HitOnUser. A bot loses health at once, and the early returns on death keep
// a killed bot from reaching the fire-back step at the end.
void MonsterController::PlayerShut(float bulletPowerVal, engine::GameObject* HitterPlayer) {
  if (IsUserPlayer) {
    if (!_isDead) HitOnUser(bulletPowerVal, HitterPlayer);
    return;
  }
  if (_isDead) return;
  MonsterController* hitter = SoldierOf(HitterPlayer);
  ResetHealthOnUsersFirstHit(hitter);
  // Fractions of a point are lost: a power of 12.9 takes 12.
  MainHealth -= Truncate(bulletPowerVal);
  if (Team == Constants::OpponentsTeam) {
    SetHealthBar(MainHealth);
    if (MainHealth <= 0) {
      MainHealth = 0;
      PlayerDead(hitter, false);
      return;
    }
  } else {
    // The latch is raised before the one-in-three roll, so a soldier whose roll fails stays silent
    // on later hits too.
    if (MainHealth < 30 && !_askedForHelp) {
      _askedForHelp = true;
      auto* voice = VoiceOverManager::GetInstance();
      if (engine::Random::Range(0, 3) == 1 && ThisAudioSource && voice && voice->HelpMeClip)
        ThisAudioSource->PlayOneShot(voice->HelpMeClip);
    }
    if (MainHealth <= 0) {
      MainHealth = 0;
      PlayerDead(hitter, false);
      return;
    }
  }
  // A survivor answers an enemy's shot unless it is already fighting. The flag goes up before the
  // coroutine starts, so a further hit cannot start a second fire loop beside this one.
  if (!_IsFighting && hitter && hitter->Team != Team) {
    _IsFighting = true;
    glm::vec3 at = HitterPlayer->transform()->position();
    // The aim point is brought to the soldier's own height, so it turns about the vertical axis
    // and does not tilt towards a hitter above or below.
    at.y = transform()->position().y;
    transform()->LookAt(at);
    _shootingCoroutene = StartCoroutine(Shoot(engine::Ref<engine::GameObject>(HitterPlayer)));
  }
}

void MonsterController::PlayerShutOnHead(engine::GameObject* hitterPlayer) {
  if (_isDead) return;
  if (IsUserPlayer) {
    HeadHitOnUser(hitterPlayer);
    return;
  }
  MonsterController* hitter = SoldierOf(hitterPlayer);
  if (hitter && hitter->IsUserPlayer) {
    ResetHealthOnUsersFirstHit(hitter);
    GameManager* game = GameManager::GetInstance();
    // The user's head shot costs twice the current bullet power, so a value of 30 takes 60; other
    // hitters take a flat 50. Without a game manager the user's shot takes nothing.
    MainHealth -= 2 * (game ? game->_bulletPowerValue : 0);
  } else {
    MainHealth -= 50;
  }
  if (MainHealth > 0) {
    if (Team == Constants::OpponentsTeam) SetHealthBar(MainHealth);
    if (!_IsFighting) {
      _IsFighting = true;
      _shootingCoroutene = StartCoroutine(Shoot(engine::Ref<engine::GameObject>(hitterPlayer)));
    }
    return;
  }
  MainHealth = 0;
  PlayerDead(hitter, true);
  if (Team == Constants::OpponentsTeam) SetHealthBar(0);
}

// A hitter object that is null or carries no soldier leads to the killerless death, so no one is
// credited.
void MonsterController::UserKilledBy(engine::GameObject* hitterObject) {
  if (MonsterController* hitter = SoldierOf(hitterObject))
    PlayerDead(hitter, false);
  else
    PlayerDead(false);
}

void MonsterController::HitOnUser(float bulletPowerVal, engine::GameObject* hitterObject) {
  // The helper object is turned to face the hitter, and its local yaw, negated, becomes the z
  // angle of the mark: a yaw of 90 gives -90.
  if (_transformToLookAtBulletDir && hitterObject) {
    _transformToLookAtBulletDir->transform()->LookAt(hitterObject->transform());
    float y = _transformToLookAtBulletDir->transform()->localEulerAngles().y;
    _showBulletDir.z = -y;
    if (auto* mark = ShowBulletDirection::GetInstance()) mark->PlayerHit(_showBulletDir);
  }
  if (auto* shake = CameraShakeScriptTorvik::GetInstance()) shake->ShakeCamera(0.3f, 0.5f);
  // An enabled animator is taken as busy: further hits do not restart the animation until it has
  // been disabled again.
  if (CameraHolderAnimation && !CameraHolderAnimation->enabled()) {
    CameraHolderAnimation->SetEnabled(true);
    CameraHolderAnimation->Play("Base Layer.PlayerGotShot", -1, 0.f);
  }
  if (auto* audio = AudioManager::GetInstance()) {
    audio->PlaySound(Constants::BulletHitFleshSound, true);
    audio->PlayUserHitGraunt(audio->Grunt.get());
  }
  // In a team match the user takes half as much again: a hit of 20 counts as 30 before armour.
  float d = IsTeamMatch() ? bulletPowerVal * 1.5f : bulletPowerVal;
  if (TakeDamageThroughArmour(d)) UserKilledBy(hitterObject);
  if (auto* health = PlayersHealthManager::GetInstance())
    health->UpdateUsersHealthUI(MainHealth, KelvarHealth);
  if (auto* body = PlayerBoyController::GetInstance()) body->PlayerHit(10);
}

void MonsterController::HeadHitOnUser(engine::GameObject* hitterObject) {
  bool dies = false;
  // Armour of 100 or more takes the whole head shot: 120 drops to 20 and health is untouched. With
  // less, the full 100 comes off health: armour 60 and health 150 become 0 and 50.
  if (KelvarHealth >= 100) {
    KelvarHealth -= 100;
  } else if (MainHealth <= 0) {
    MainHealth = KelvarHealth = 0;
    dies = true;
  } else {
    MainHealth -= 100;
    KelvarHealth = 0;  // what is left of the armour absorbs nothing
    dies = MainHealth <= 0;
  }
  if (dies) {
    MainHealth = 0;
    UserKilledBy(hitterObject);
  }
  if (auto* health = PlayersHealthManager::GetInstance())
    health->UpdateUsersHealthUI(MainHealth, KelvarHealth);
}

// The comparison is made before truncation, so armour of 10 does not hold a hit of 10.5. With
// health 100 that hit leaves 110 - 10.5 = 99.5, cut to 99, and no armour. Armour of 50 against a
// hit of 30 keeps 20 and health is not touched.
bool MonsterController::TakeDamageThroughArmour(float d) {
  bool dies = false;
  if (d <= static_cast<float>(KelvarHealth)) {
    KelvarHealth -= Truncate(d);
  } else if (MainHealth <= 0) {
    MainHealth = KelvarHealth = 0;
    dies = true;
  } else if (KelvarHealth <= 0) {
    MainHealth -= Truncate(d);
    dies = MainHealth <= 0;
  } else {
    // The armour absorbs what it has left.
    MainHealth = Truncate(static_cast<float>(MainHealth + KelvarHealth) - d);
    KelvarHealth = 0;
    dies = MainHealth <= 0;
  }
  if (dies) MainHealth = 0;
  return dies;
}

void MonsterController::DeclinePlayersHealth(int damage) {
  // A soldier already at zero health can report death again here; UserPlayerDeadBuBlast tests
  // _isDead, so the second report adds no death.
  if (TakeDamageThroughArmour(static_cast<float>(damage))) UserPlayerDeadBuBlast();
  if (auto* health = PlayersHealthManager::GetInstance())
    health->UpdateUsersHealthUI(MainHealth, KelvarHealth);
}

// ---- deaths --------------------------------------------------------------------------------

void MonsterController::OpponentDown() {
  // With the snap zones and both body colliders off, the fallen opponent no longer catches aim or
  // rays while it is still in the scene.
  if (BodySnapCollider) BodySnapCollider->SetEnabled(false);
  if (HeadSnapCollider) HeadSnapCollider->SetEnabled(false);
  // The slider's parent is switched off, which hides the slider and everything else under that
  // parent with it.
  if (HealthSlider && HealthSlider->transform()->parent())
    HealthSlider->transform()->parent()->gameObject()->SetActive(false);
  if (HeadCollider) HeadCollider->SetEnabled(false);
  if (BodyCollider) BodyCollider->SetEnabled(false);
}

// The map marker is hidden even for a repeated call; everything after the _isDead test happens
// once. The flag is left for the caller, so a new death path must raise it or the death would be
// counted again.
bool MonsterController::BeginDeath() {
  if (MiniMapIndicator) MiniMapIndicator->SetEnabled(false);
  if (_isDead) return false;
  if (IsGuardForHostessLevel)
    if (auto* guard = GetComponent<GuardSoldierManager>()) guard->GuardDied();
  auto* hud = UIManagerGameplay::GetInstance();
  if (Team == Constants::PlayersTeam) {
    if (hud) hud->PlayerDied();
  } else {
    if (hud) hud->OpponentDied();
    OpponentDown();
  }
  ++TotalDeaths;
  return true;
}

// Clears the used mark for this soldier's team, which would otherwise stay set after the soldier
// is gone.
void MonsterController::ReleaseRoutePoint() {
  if (_thisMovementController && _thisMovementController->SourceAndDestination)
    _thisMovementController->SourceAndDestination->SetIsUsed(Team, false);
}

void MonsterController::PlayerDead(MonsterController* hitter, bool isHeadShot) {
  if (!hitter) {
    PlayerDead(isHeadShot);
    return;
  }
  if (!BeginDeath()) return;
  // A kill inside the own team earns no point. The count must rise before CreditUsersKill runs,
  // because first blood is recognised there by a total of exactly 1.
  if (hitter->Team != Team) ++hitter->TotalKills;
  GameManager* game = GameManager::GetInstance();
  MonsterController* user = game ? SoldierOf(game->Player.get()) : nullptr;
  // From the user's fourth kill on, kills made by bots are also passed to the game manager. A
  // non-null user implies a non-null game, so game needs no test of its own here.
  if (!hitter->IsUserPlayer && user && user->TotalKills > 3)
    game->ManupulateKillsAndDeaths(hitter, this);
  if (isHeadShot) {
    ++hitter->TotalHeadShots;
    if (hitter->IsUserPlayer) Notify(Constants::HeadShotAnnounce);
  }
  if (auto* feed = WhoKillsWhomDisplay::GetInstance())
    feed->ShowStats(hitter->PlayersName, PlayersName, Team == Constants::OpponentsTeam,
                    Constants::AR15Gun);
  if (IsUserPlayer) {
    if (game) game->IsUserDead = true;
    RevengeTaken = false;
    _countForBruteForce = 0;
    // The killer is remembered by name; CreditUsersKill compares it with the name of a later
    // victim to find a revenge.
    MyLastKiller = hitter->PlayersName;
    if (auto* dead = PlayerDeadManager::GetInstance()) dead->PlayerDead();
  } else {
    ReleaseRoutePoint();
    if (hitter->IsUserPlayer) CreditUsersKill(*hitter);
    FallDown(isHeadShot);
    ApplyRespawnRule();
  }
  _isDead = true;
}

// Same order as the overload with a killer, without kill counts, feed or awards. MyLastKiller
// keeps its earlier value.
void MonsterController::PlayerDead(bool isHeadShot) {
  if (!BeginDeath()) return;
  if (IsUserPlayer) {
    if (GameManager* game = GameManager::GetInstance()) game->IsUserDead = true;
    RevengeTaken = false;
    _countForBruteForce = 0;
    if (auto* dead = PlayerDeadManager::GetInstance()) dead->PlayerDead();
  } else {
    ReleaseRoutePoint();
    FallDown(isHeadShot);
    ApplyRespawnRule();
  }
  _isDead = true;
}

// Does not go through BeginDeath, so it tests _isDead itself before counting, and it reports the
// user's death to the HUD whatever the team.
void MonsterController::UserPlayerDeadBuBlast() {
  if (MiniMapIndicator) MiniMapIndicator->SetEnabled(false);
  if (!_isDead) {
    if (auto* hud = UIManagerGameplay::GetInstance()) hud->PlayerDied();
    ++TotalDeaths;
    if (GameManager* game = GameManager::GetInstance()) game->IsUserDead = true;
    if (auto* dead = PlayerDeadManager::GetInstance()) dead->PlayerDead();
  }
  _isDead = true;
}

// Called on the victim, with the user passed in: the plain fields belong to the dead soldier and
// those reached through user to the killer.
void MonsterController::CreditUsersKill(MonsterController& user) {
  if (auto* earned = CashAndGoldEarnedDisplayGameplay::GetInstance())
    earned->ShowCashandGold(50, 5);
  if (Team == Constants::OpponentsTeam) {
    if (user.TotalKills == 1) {
      Voice(kFirstBloodVoice);
      Notify(Constants::FirstBloodAnnounce);
    }
    Voice(kEnemyDownVoice);
    if (auto* body = PlayerBoyController::GetInstance()) body->EnemyDeadCursor();
  }
  // Paid once per death: after the killer has been killed, RevengeTaken blocks a second award
  // until PlayerDead lowers it again for the user.
  if (user.MyLastKiller == PlayersName && !user.RevengeTaken) {
    user.RevengeTaken = true;
    ++user.TotalRevenge;
    Notify(Constants::RevengeAnnounce);
  }
  // The first kill opens the window and a second one inside it closes it, so three quick kills
  // make one double kill and the third opens a new window. The timer must have moved past zero, so
  // two kills in the same instant are not a pair.
  if (user.countLastKill) {
    if (user.TimeSinceLastKill > 0.f && user.TimeSinceLastKill < kDoubleKillWindow) {
      ++user.DoubleKill;
      Notify(Constants::DoubleKillAnnounce);
      user.countLastKill = false;
      user.TimeSinceLastKill = 0.f;
    }
  } else {
    user.countLastKill = true;
    user.TimeSinceLastKill = 0.f;
  }
  if (++user._countForBruteForce >= 3) {
    user._countForBruteForce = 0;
    ++user.BruteForceForUserPlayer;
    Notify(Constants::BruteForceAnnounce);
  }
  if (IsCampaign())
    if (auto* level = LevelManagerGamePlay::GetInstance()) level->AddNewKills();
}

void MonsterController::FallDown(bool isHeadShot) {
  if (Team == Constants::OpponentsTeam) {
    SetHealthBar(0);
    if (auto* pointers = ShowOpponentsDirection::GetInstance())
      pointers->RemoveOpponentsPointer(gameObject());
    // In this level type an opponent plays one of three death animations; elsewhere its ragdoll
    // takes over, if a parent has one.
    if (IsCampaign() && LevelDesigner::CurrentLevelType == "safeguardMode") {
      static const char* const kStates[] = {"assault_death_C", "assault_death_B",
                                            "assault_death_A"};
      if (PlayerAnimator) {
        PlayerAnimator->SetBool("dead3", true);
        PlayerAnimator->Play(kStates[engine::Random::Range(0, 3)], -1, 0.f);
      }
      if (_thisBaseOffsetManager) _thisBaseOffsetManager->SoldierDead();
    } else if (auto* ragdoll = GetComponentInParent<RagDollDeactivator>()) {
      ragdoll->ZombieDied(isHeadShot);
    }
    if (_thisBaseOffsetManager) _thisBaseOffsetManager->SetShadow(false);
  } else {
    const char* state = engine::Random::Range(0, 2) == 0 ? "assault_death_C" : "assault_death_A";
    if (PlayerAnimator) PlayerAnimator->Play(state, -1, 0.f);
    if (_thisBaseOffsetManager) _thisBaseOffsetManager->SoldierDead();
  }
  // The agent is switched off so that it stops steering the body, and lowering _IsFighting makes a
  // suspended Shoot leave its loop when it resumes.
  if (ThisAgent) ThisAgent->SetEnabled(false);
  _IsFighting = false;
  if (auto* anim = GetComponent<BotsAnimationController>()) anim->StopFighting();
  if (auto* audio = AudioManager::GetInstance()) audio->PlayDeadGruntSound(ThisAudioSource.get());
}

// Decides between bringing the soldier back and clearing the body away after four seconds. Team
// matches bring it back without a limit; campaign levels decide by level type, and other modes
// just remove the body.
void MonsterController::ApplyRespawnRule() {
  auto respawn = [this] {
    if (auto* level = LevelManagerGamePlay::GetInstance()) ++level->TotalPlayersInstantiated;
    if (auto* mode = GameModeManager::GetInstance()) mode->RevivePlayer(gameObject());
  };
  if (IsTeamMatch()) {
    respawn();
    return;
  }
  if (!IsCampaign()) {
    Invoke("SetPlayerFalseAfterDead", 4.f);
    return;
  }
  const std::string& type = LevelDesigner::CurrentLevelType;
  auto* level = LevelManagerGamePlay::GetInstance();
  int spawned = level ? level->TotalPlayersInstantiated : 0;
  if (type == "rescuehostessmode") {
    if (!IsGuardForHostessLevel) respawn();
  } else if (type == "safeguardMode") {
    auto* difficulty = LevelDifficultyManager::GetInstance();
    // The limit counts soldiers spawned so far: with 10 enemies and 9 spawned, this death brings
    // one more and the count reaches 10, so the next death removes the body instead.
    if (difficulty && spawned < difficulty->NumberOfEnemies)
      respawn();
    else
      Invoke("SetPlayerFalseAfterDead", 4.f);
  } else if (type == "killEnemyInTime") {
    if (level && spawned < level->KillsNeededThisLevel) respawn();
  }
}

// Reached by name through Invoke, so a rename has to be carried into the strings in
// ApplyRespawnRule.
void MonsterController::SetPlayerFalseAfterDead() {
  gameObject()->SetActive(false);
}
