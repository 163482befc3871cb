#include "combat/MonsterController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/BotShot.h"
#include "combat/BotsAnimationController.h"
#include "combat/BotsHealthCalculator.h"
#include "combat/BotsMovementController.h"
#include "combat/CameraShakeScriptTorvik.h"
#include "combat/GuardSoldierManager.h"
#include "combat/HeadShotAndDoubleKillNotificationManager.h"
#include "combat/PlayerBoyController.h"
#include "combat/PlayerDeadManager.h"
#include "combat/PlayersHealthManager.h"
#include "combat/RagDollDeactivator.h"
#include "combat/ShowBulletDirection.h"
#include "combat/ShowOpponentsDirection.h"
#include "combat/SoldiersNavmeshBaseOffsetManager.h"
#include "combat/SourcesAndDestinationManager.h"
#include "combat/WhoKillsWhomDisplay.h"
#include "core/AudioManager.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "match/CashAndGoldEarnedDisplayGameplay.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDifficultyManager.h"
#include "match/LevelManagerGamePlay.h"
#include "match/UIManagerGameplay.h"
#include "match/VoiceOverManager.h"

float MonsterController::ShootDelayTimeMin = 0.f;
float MonsterController::ShootDelayTimeMax = 0.f;
float MonsterController::EnemiesHealth = 0.f;
float MonsterController::MaxBulletInMagazine = 0.f;
bool MonsterController::ToShootAtPlayer = true;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  MonsterController::ShootDelayTimeMin = 0.f;
  MonsterController::ShootDelayTimeMax = 0.f;
  MonsterController::EnemiesHealth = 0.f;
  MonsterController::MaxBulletInMagazine = 0.f;
  MonsterController::ToShootAtPlayer = true;
});

constexpr int kFirstBloodVoice = 17;
constexpr int kEnemyDownVoice = 2;
constexpr float kDoubleKillWindow = 10.f;

// Damage is whole points, truncated toward zero; out-of-range values saturate.
int Truncate(float v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<float>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  if (v <= static_cast<float>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

bool IsTeamMatch() {
  return GameModeManager::GameMode == Constants::GameMode4vs4;
}
bool IsCampaign() {
  return GameModeManager::GameMode == Constants::GameModeCampaign;
}

MonsterController* SoldierOf(engine::GameObject* g) {
  return g ? g->GetComponent<MonsterController>() : nullptr;
}

void Notify(std::string_view announce) {
  if (auto* n = HeadShotAndDoubleKillNotificationManager::GetInstance())
    n->ShowNotification(announce);
}

void Voice(int id) {
  if (auto* v = VoiceOverManager::GetInstance()) v->PlayVoiceOverSound(id);
}

void SetActive(engine::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

const engine::MethodTable* MonsterController::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("SetPlayerFalseAfterDead", &MonsterController::SetPlayerFalseAfterDead)
          .Add("SoldiersReloadFinished", &MonsterController::SoldiersReloadFinished);
  return &table;
}

int MonsterController::FullHealth() const {
  return IsTeamMatch() ? _defaultHealth : Truncate(EnemiesHealth);
}

void MonsterController::SetHealthBar(int value) {
  if (HealthSlider) HealthSlider->SetValue(static_cast<float>(value));
}

// ---- set-up --------------------------------------------------------------------------------

void MonsterController::Awake() {
  if (IsTeamMatch()) _defaultHealth = BotsHealthCalculator::GetBotsHealth(Team);
}

void MonsterController::OnEnable() {
  if (MiniMapIndicator) MiniMapIndicator->SetEnabled(true);
  _numberOfBullet = 10;
  ReadyToFight = false;
  _askedForHelp = false;
  if (IsUserPlayer) {
    if (auto* health = PlayersHealthManager::GetInstance())
      health->UpdatePlayersHealthForTheFirstTime();
    _isDead = false;
  } else {
    if (ThisAgent) ThisAgent->SetEnabled(false);
    _defaultHealth = BotsHealthCalculator::GetBotsHealth(Team);
    bool playersSide = Team == Constants::PlayersTeam;
    if (BodyCollider)
      BodyCollider->gameObject()->SetTag(
          std::string(playersSide ? Constants::PlayersTag : Constants::OpponentsTag));
    if (HeadCollider)
      HeadCollider->gameObject()->SetTag(
          std::string(playersSide ? Constants::PlayersHead : Constants::OpponentsHead));
    if (playersSide) {
      MainHealth = _defaultHealth;
    } else {
      MainHealth = FullHealth();
      if (HealthSlider) {
        HealthSlider->SetMaxValue(static_cast<float>(MainHealth));
        HealthSlider->SetValue(static_cast<float>(MainHealth));
      }
      for (engine::Collider* c : {static_cast<engine::Collider*>(HeadSnapCollider.get()),
                                  static_cast<engine::Collider*>(BodySnapCollider.get()),
                                  HeadCollider.get(), BodyCollider.get()})
        if (c) c->SetEnabled(true);
      _resetHealthAfterUserShoot = false;
      _colliderScaling = StartCoroutine(ComputeColliderScale());
    }
    if (HealthSlider) {
      SetActive(HealthSlider->transform()->parent()
                    ? HealthSlider->transform()->parent()->gameObject()
                    : nullptr,
                true);
      HealthSlider->gameObject()->SetActive(false);
    }
    if (SignOnHead) SignOnHead->gameObject()->SetActive(true);
    StartCoroutine(MakeReadyToFight());
  }
  StartCoroutine(AssignMainCamera());
}

void MonsterController::Start() {
  if (IsUserPlayer) {
    gameObject()->SetTag(std::string(Constants::PlayersTag));
    engine::Transform* under = transform()->GetChild(0);
    engine::GameObject* look =
        engine::GameObject::Create("TransformToLookAtBulletDir", under ? under : transform());
    look->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    _transformToLookAtBulletDir = look;
    if (!IsCampaign()) {
      auto* routes = SourcesAndDestinationManager::GetInstance();
      if (routes && !routes->SADMap1.empty()) {
        // Seven starting points at most, and never past the end of a shorter list.
        int count = std::min<int>(7, static_cast<int>(routes->SADMap1.size()));
        auto& point = routes->SADMap1[static_cast<std::size_t>(engine::Random::Range(0, count))];
        if (point) {
          routes->HoldForUser(point.get());
          transform()->SetPosition(point->GetSourcePoint(Constants::PlayersTeam) +
                                   glm::vec3(0.f, 3.f, 0.f));
        }
      }
    }
    return;
  }
  _thisMovementController = GetComponent<BotsMovementController>();
  bool playersSide = Team == Constants::PlayersTeam;
  if (SignOnHead) {
    SignOnHead->sprite = playersSide ? PlayersTeamSign : OpponentsTeamSign;
    SignOnHead->gameObject()->SetActive(true);
  }
  if (HealthSlider) HealthSlider->gameObject()->SetActive(false);
  _useAIToShoot = true;
  if (IsCampaign()) {
    const std::string& type = LevelDesigner::CurrentLevelType;
    bool firstOfType = LevelDesigner::CurrentLevelDetails &&
                       LevelDesigner::CurrentLevelDetails->IsFirstLevelOfThisType;
    if (type == "safeguardMode" || (type == "rescuehostessmode" && firstOfType))
      _useAIToShoot = false;
  }
}

engine::Coroutine MonsterController::MakeReadyToFight() {
  co_await engine::WaitForSeconds{1.f};
  GameManager* game = GameManager::GetInstance();
  if (game && game->IsGameFinished) co_return;
  _isDead = false;
  ReadyToFight = true;
}

engine::Coroutine MonsterController::AssignMainCamera() {
  if (MainCamera) co_return;
  if (!engine::Camera::main()) co_await engine::NextFrame{};
  MainCamera = engine::Camera::main();
}

void MonsterController::OnDisable() {
  if (!IsUserPlayer && Team == Constants::OpponentsTeam) StopCoroutine(_colliderScaling);
}

void MonsterController::Update() {
  if (!IsUserPlayer) {
    BotTick();
    return;
  }
  if (!countLastKill) return;
  TimeSinceLastKill += engine::Time::deltaTime;
  if (TimeSinceLastKill >= kDoubleKillWindow) {
    TimeSinceLastKill = 0.f;
    countLastKill = false;
  }
}

// ---- hits ----------------------------------------------------------------------------------

void MonsterController::ResetHealthOnUsersFirstHit(const MonsterController* hitter) {
  if (!hitter || !hitter->IsUserPlayer || _resetHealthAfterUserShoot) return;
  _resetHealthAfterUserShoot = true;
  MainHealth = FullHealth();
  if (HealthSlider) HealthSlider->gameObject()->SetActive(true);
  if (SignOnHead) SignOnHead->gameObject()->SetActive(false);
}

void MonsterController::PlayerShut(float bulletPowerVal, engine::GameObject* HitterPlayer) {
  if (IsUserPlayer) {
    if (!_isDead) HitOnUser(bulletPowerVal, HitterPlayer);
    return;
  }
  if (_isDead) return;
  MonsterController* hitter = SoldierOf(HitterPlayer);
  ResetHealthOnUsersFirstHit(hitter);
  MainHealth -= Truncate(bulletPowerVal);
  if (Team == Constants::OpponentsTeam) {
    SetHealthBar(MainHealth);
    if (MainHealth <= 0) {
      MainHealth = 0;
      PlayerDead(hitter, false);
      return;
    }
  } else {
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
  if (!_IsFighting && hitter && hitter->Team != Team) {
    _IsFighting = true;
    glm::vec3 at = HitterPlayer->transform()->position();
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

void MonsterController::UserKilledBy(engine::GameObject* hitterObject) {
  if (MonsterController* hitter = SoldierOf(hitterObject))
    PlayerDead(hitter, false);
  else
    PlayerDead(false);
}

void MonsterController::HitOnUser(float bulletPowerVal, engine::GameObject* hitterObject) {
  if (_transformToLookAtBulletDir && hitterObject) {
    _transformToLookAtBulletDir->transform()->LookAt(hitterObject->transform());
    float y = _transformToLookAtBulletDir->transform()->localEulerAngles().y;
    _showBulletDir.z = -y;
    if (auto* mark = ShowBulletDirection::GetInstance()) mark->PlayerHit(_showBulletDir);
  }
  if (auto* shake = CameraShakeScriptTorvik::GetInstance()) shake->ShakeCamera(0.3f, 0.5f);
  if (CameraHolderAnimation && !CameraHolderAnimation->enabled()) {
    CameraHolderAnimation->SetEnabled(true);
    CameraHolderAnimation->Play("Base Layer.PlayerGotShot", -1, 0.f);
  }
  if (auto* audio = AudioManager::GetInstance()) {
    audio->PlaySound(Constants::BulletHitFleshSound, true);
    audio->PlayUserHitGraunt(audio->Grunt.get());
  }
  float d = IsTeamMatch() ? bulletPowerVal * 1.5f : bulletPowerVal;
  if (TakeDamageThroughArmour(d)) UserKilledBy(hitterObject);
  if (auto* health = PlayersHealthManager::GetInstance())
    health->UpdateUsersHealthUI(MainHealth, KelvarHealth);
  if (auto* body = PlayerBoyController::GetInstance()) body->PlayerHit(10);
}

void MonsterController::HeadHitOnUser(engine::GameObject* hitterObject) {
  bool dies = false;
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
  if (TakeDamageThroughArmour(static_cast<float>(damage))) UserPlayerDeadBuBlast();
  if (auto* health = PlayersHealthManager::GetInstance())
    health->UpdateUsersHealthUI(MainHealth, KelvarHealth);
}

// ---- deaths --------------------------------------------------------------------------------

void MonsterController::OpponentDown() {
  if (BodySnapCollider) BodySnapCollider->SetEnabled(false);
  if (HeadSnapCollider) HeadSnapCollider->SetEnabled(false);
  if (HealthSlider && HealthSlider->transform()->parent())
    HealthSlider->transform()->parent()->gameObject()->SetActive(false);
  if (HeadCollider) HeadCollider->SetEnabled(false);
  if (BodyCollider) BodyCollider->SetEnabled(false);
}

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
  if (hitter->Team != Team) ++hitter->TotalKills;
  GameManager* game = GameManager::GetInstance();
  MonsterController* user = game ? SoldierOf(game->Player.get()) : nullptr;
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
  if (user.MyLastKiller == PlayersName && !user.RevengeTaken) {
    user.RevengeTaken = true;
    ++user.TotalRevenge;
    Notify(Constants::RevengeAnnounce);
  }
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
  if (ThisAgent) ThisAgent->SetEnabled(false);
  _IsFighting = false;
  if (auto* anim = GetComponent<BotsAnimationController>()) anim->StopFighting();
  if (auto* audio = AudioManager::GetInstance()) audio->PlayDeadGruntSound(ThisAudioSource.get());
}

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
    if (difficulty && spawned < difficulty->NumberOfEnemies)
      respawn();
    else
      Invoke("SetPlayerFalseAfterDead", 4.f);
  } else if (type == "killEnemyInTime") {
    if (level && spawned < level->KillsNeededThisLevel) respawn();
  }
}

void MonsterController::SetPlayerFalseAfterDead() {
  gameObject()->SetActive(false);
}

void MonsterController::SoldiersReloadFinished() {
  _isReloading = false;
  if (_IsFighting || _isDead || !ThisAgent) return;
  if (!ThisAgent->enabled()) ThisAgent->SetEnabled(true);
  if (ThisAgent->isOnNavMesh()) {
    if (_thisMovementController)
      ThisAgent->SetDestination(_thisMovementController->DestinationPoint);
    ThisAgent->isStopped = false;
  }
}

// ---- the bot's tick, target search and fire loop -------------------------------------------

namespace {
constexpr float kSearchPeriod = 1.f;
constexpr float kUserSightRange = 60.f;
constexpr float kTargetRayLength = 200.f;
// Target rays pass through the ray-skipping layer and the aim-snap zones.
constexpr std::uint32_t kTargetRayMask =
    ~((1u << Constants::IgnoreRaycastLayer) | (1u << Constants::SnapLayer));
constexpr std::string_view kMainCameraTag = "MainCamera";

glm::vec3 ColliderPoint(const engine::Collider& c) {
  return c.bounds().center;
}
}  // namespace

void MonsterController::BotTick() {
  float dt = engine::Time::deltaTime;
  _updateEnemiesDestnToPlayer -= dt;
  GameManager* game = GameManager::GetInstance();
  if (game && game->IsGameFinished) {
    gameObject()->SetActive(false);
    return;
  }
  engine::NavMeshAgent* agent = ThisAgent.get();
  if (agent && agent->isActiveAndEnabled() && agent->isOnNavMesh())
    IsNavmeshStopped = agent->isStopped;
  if (_isDead && agent && agent->enabled()) agent->SetEnabled(false);
  if (_isDead || !ReadyToFight) return;
  TimeCountToRaycast += dt;
  _toShoot = _IsFighting;
  if (_IsFighting) return;
  if (agent && !agent->enabled()) agent->SetEnabled(true);
  if (agent) {
    glm::vec3 toward = agent->steeringTarget() - transform()->position();
    if (engine::Vector3::SqrMagnitude(toward) > 1e-10f) {
      glm::quat look = engine::Quaternion::LookRotation(toward);
      look.x = 0.f;
      look.z = 0.f;
      look = glm::normalize(look);
      transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(), look, dt));
    }
  }
  if (game && game->GamePlayStarted && _useAIToShoot && ToShootAtPlayer) EnemyAIToShoot();
}

bool MonsterController::InLineOfFire(const MonsterController& candidate) const {
  if (!GunBase || !candidate.BodyCollider) return false;
  glm::vec3 from = GunBase->transform()->position();
  engine::RaycastHit h;
  if (!engine::Physics::Raycast(from, ColliderPoint(*candidate.BodyCollider) - from, h,
                                kTargetRayLength, kTargetRayMask))
    return false;
  if (Team == Constants::OpponentsTeam) {
    // The user's view counts as the user: its tag is the main camera's.
    engine::Camera* cam = engine::Camera::main();
    return h.tag() == Constants::PlayersTag ||
           h.tag() == (cam ? std::string_view(cam->tag()) : kMainCameraTag);
  }
  return h.tag() == Constants::OpponentsTag;
}

void MonsterController::EnemyAIToShoot() {
  if (_IsFighting || TimeCountToRaycast < kSearchPeriod) return;
  TimeCountToRaycast = 0.f;
  GameModeManager* mode = GameModeManager::GetInstance();
  GameManager* game = GameManager::GetInstance();
  if (!mode) return;
  bool opponent = Team == Constants::OpponentsTeam;
  // A copy: a fight that starts may change the lists.
  std::vector<engine::Ref<engine::GameObject>> candidates =
      opponent ? mode->PlayersTeam : mode->OpponentsTeam;
  for (auto& candidate : candidates) {
    Target = candidate;
    // Both sides skip soldiers that are switched off or dead, not only the opponents.
    if (!candidate || !candidate->activeInHierarchy()) continue;
    MonsterController* soldier = candidate->GetComponent<MonsterController>();
    if (!soldier || soldier->_isDead || soldier == this) continue;
    if (opponent && soldier->IsUserPlayer) {
      float d =
          engine::Vector3::Distance(soldier->transform()->position(), transform()->position());
      if (!(d < kUserSightRange && game && game->EnemyAIStartToShoot)) continue;
    }
    if (!InLineOfFire(*soldier)) continue;
    _IsFighting = true;
    if (auto* anim = GetComponent<BotsAnimationController>()) anim->IsFighting = true;
    _shootingCoroutene = StartCoroutine(Shoot(candidate));
    // It stands and fires, except an opponent hunting the user, which keeps moving.
    if (!(opponent && soldier->IsUserPlayer) && ThisAgent) ThisAgent->SetEnabled(false);
    return;
  }
}

engine::Coroutine MonsterController::Shoot(engine::Ref<engine::GameObject> soldier) {
  engine::Ref<MonsterController> enemy =
      soldier ? soldier->GetComponent<MonsterController>() : nullptr;
  if (enemy && enemy->BodyCollider) {
    Target = enemy->BodyCollider->gameObject();
    _IsFighting = true;
    if (auto* anim = GetComponent<BotsAnimationController>()) anim->IsFighting = true;
    auto* movement = _thisMovementController.get();
    if (movement) movement->StartAIControl();
    bool safeguard = movement && movement->_isSafeguardMode;
    while (soldier && soldier->activeInHierarchy() && enemy && !enemy->_isDead && _IsFighting &&
           !_isDead && ToShootAtPlayer) {
      engine::RaycastHit h;
      bool any = Target && GunBase &&
                 engine::Physics::Raycast(
                     GunBase->transform()->position(),
                     Target->transform()->position() - GunBase->transform()->position(), h,
                     kTargetRayLength, kTargetRayMask);
      if (any && (safeguard || h.tag() == Target->tag())) {
        _nextShootTime = engine::Random::Range(ShootDelayTimeMin, ShootDelayTimeMax);
        co_await engine::WaitForSeconds{_nextShootTime};
        if (!_isDead && enemy) FireOneShot(*enemy);
      } else if (any) {
        _IsFighting = false;
        continue;
      }
      co_await engine::NextFrame{};
      _lastShotTime += engine::Time::deltaTime;
    }
  }
  if (ThisAgent && !ThisAgent->enabled() && !_isReloading) {
    ThisAgent->SetEnabled(true);
    if (ThisAgent->isOnNavMesh() && _thisMovementController)
      ThisAgent->SetDestination(_thisMovementController->DestinationPoint);
  }
  _IsFighting = false;
  if (auto* anim = GetComponent<BotsAnimationController>()) anim->IsFighting = false;
  _lastShotTime = 0.f;
  _nextShootTime = 0.f;
}

void MonsterController::FireOneShot(MonsterController& target) {
  BotShot::TurnToAim(*gameObject(), LookAtDuringShoot.get(), Target.get(), false);
  BotShot{gameObject(), ThisAudioSource.get(),           BotsGunSound, &Bullet, &muzzlefire,
          GunTip.get(), Team == Constants::OpponentsTeam}
      .Fire(target);
  _lastShotTime = 0.f;
  ++BulletCount;
}
