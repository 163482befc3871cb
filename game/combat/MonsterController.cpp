/*
 * Sets up and ticks a soldier, either the user's or a bot, with IsUserPlayer choosing the path in
 * OnEnable, Start and Update. OnEnable resets the fighting state at each activation, so a soldier
 * can be switched off and used again, while Start does the work needed once: the user's starting
 * point, or a bot's sign and shooting mode. A bot is armed by MakeReadyToFight after a short wait.
 * The static tuning values are shared by all soldiers.
 */
#include "combat/MonsterController.h"

#include <algorithm>

#include "combat/BotsHealthCalculator.h"
#include "combat/BotsMovementController.h"
#include "combat/MonsterControllerShared.h"
#include "combat/PlayersHealthManager.h"
#include "combat/SourcesAndDestinationManager.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "match/GameManager.h"
#include "match/LevelDesigner.h"

using namespace monster_controller;

float MonsterController::ShootDelayTimeMin = 0.f;
float MonsterController::ShootDelayTimeMax = 0.f;
float MonsterController::EnemiesHealth = 0.f;
float MonsterController::MaxBulletInMagazine = 0.f;
bool MonsterController::ToShootAtPlayer = true;

namespace {
// Keep these values equal to the initialisers above, so that a reset gives the same state as a
// fresh start.
const bool registered = engine::ProcessStatics::Register([] {
  MonsterController::ShootDelayTimeMin = 0.f;
  MonsterController::ShootDelayTimeMax = 0.f;
  MonsterController::EnemiesHealth = 0.f;
  MonsterController::MaxBulletInMagazine = 0.f;
  MonsterController::ToShootAtPlayer = true;
});

void SetActive(engine::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

// These methods are found by their text names, so a renamed method must keep its old entry or have
// its callers changed too.
const engine::MethodTable* MonsterController::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("SetPlayerFalseAfterDead", &MonsterController::SetPlayerFalseAfterDead)
          .Add("SoldiersReloadFinished", &MonsterController::SoldiersReloadFinished);
  return &table;
}

// Team matches use the health worked out for the soldier's team; other modes use the shared
// EnemiesHealth, cut to a whole number.
int MonsterController::FullHealth() const {
  return IsTeamMatch() ? _defaultHealth : Truncate(EnemiesHealth);
}

void MonsterController::SetHealthBar(int value) {
  if (HealthSlider) HealthSlider->SetValue(static_cast<float>(value));
}

// ---- set-up --------------------------------------------------------------------------------

void MonsterController::Awake() {
  // The user's branch of OnEnable does not set this value, so in team matches the user gets it
  // here; bots read it again at each activation.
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
    // The user counts as alive at once, whereas a bot has to wait for MakeReadyToFight.
    _isDead = false;
  } else {
    if (ThisAgent) ThisAgent->SetEnabled(false);
    // Health and tags are taken from Team at each activation, so a bot that comes back on the
    // other side gets the right ones.
    _defaultHealth = BotsHealthCalculator::GetBotsHealth(Team);
    bool playersSide = Team == Constants::PlayersTeam;
    if (BodyCollider)
      BodyCollider->gameObject()->SetTag(playersSide ? Constants::PlayersTag
                                                     : Constants::OpponentsTag);
    if (HeadCollider)
      HeadCollider->gameObject()->SetTag(playersSide ? Constants::PlayersHead
                                                     : Constants::OpponentsHead);
    if (playersSide) {
      // Bots on the player's side take their team health in every mode; only opponents go through
      // FullHealth and so through EnemiesHealth.
      MainHealth = _defaultHealth;
    } else {
      MainHealth = FullHealth();
      if (HealthSlider) {
        // The maximum goes in first, so the new value lies within the bar's range when it is set.
        HealthSlider->SetMaxValue(static_cast<float>(MainHealth));
        HealthSlider->SetValue(static_cast<float>(MainHealth));
      }
      // A returning opponent gets its colliders back even if they were off when it was disabled;
      // unassigned ones are skipped.
      for (engine::Collider* c : {static_cast<engine::Collider*>(HeadSnapCollider.get()),
                                  static_cast<engine::Collider*>(BodySnapCollider.get()),
                                  HeadCollider.get(), BodyCollider.get()})
        if (c) c->SetEnabled(true);
      _resetHealthAfterUserShoot = false;
      // The handle is kept because OnDisable needs it to stop this coroutine.
      _colliderScaling = StartCoroutine(ComputeColliderScale());
    }
    if (HealthSlider) {
      // The bar's parent is shown while the bar itself stays hidden, so showing the bar later
      // takes only its own object. A bar without a parent passes null, which the helper ignores.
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
    // The aiming helper hangs under the first child when there is one, otherwise under the soldier
    // itself.
    engine::Transform* under = transform()->GetChild(0);
    engine::GameObject* look =
        engine::GameObject::Create("TransformToLookAtBulletDir", under ? under : transform());
    look->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    _transformToLookAtBulletDir = look;
    // In the campaign the user stays where the scene put the soldier.
    if (!IsCampaign()) {
      auto* routes = SourcesAndDestinationManager::GetInstance();
      if (routes && !routes->SADMap1.empty()) {
        // Seven starting points at most, and never past the end of a shorter list.
        int count = std::min<int>(7, static_cast<int>(routes->SADMap1.size()));
        // The draw relies on an upper bound that is itself left out: ten points give a count of 7
        // and indexes 0 to 6, and three points give 0 to 2.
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
  // Bots use the AI to shoot unless the campaign level says otherwise: safeguardMode turns it off
  // on every level, rescuehostessmode only on the first level of its type. Without level details a
  // level does not count as the first.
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
  // Checked after the wait, since the match may end during that second; the bot then stays unready
  // and _isDead keeps its value.
  if (game && game->IsGameFinished) co_return;
  _isDead = false;
  ReadyToFight = true;
}

engine::Coroutine MonsterController::AssignMainCamera() {
  if (MainCamera) co_return;
  // Waits one frame at most. If there is still no camera the reference stays null, and the next
  // activation tries again.
  if (!engine::Camera::main()) co_await engine::NextFrame{};
  MainCamera = engine::Camera::main();
}

void MonsterController::OnDisable() {
  // Matches the branch of OnEnable that starts the scaling; the user and bots on the player's side
  // have no such coroutine to stop.
  if (!IsUserPlayer && Team == Constants::OpponentsTeam) StopCoroutine(_colliderScaling);
}

void MonsterController::Update() {
  // Runs before the split, so the shot pool is ticked for the user and bots alike.
  _shotPool.Tick();
  if (!IsUserPlayer) {
    BotTick();
    return;
  }
  // Time since the last kill adds up only while countLastKill is set. When it reaches
  // kDoubleKillWindow both are cleared, so the timer rests at 0 until the flag is set again.
  if (!countLastKill) return;
  TimeSinceLastKill += engine::Time::deltaTime;
  if (TimeSinceLastKill >= kDoubleKillWindow) {
    TimeSinceLastKill = 0.f;
    countLastKill = false;
  }
}
