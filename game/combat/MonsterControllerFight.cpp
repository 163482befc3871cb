/*
 * Runs a bot from its tick to its shots. BotTick settles the navigation agent and the facing, then
 * lets EnemyAIToShoot look for an enemy about once a second. The first candidate with a clear line
 * from the gun starts Shoot, a coroutine that repeats the ray test, waits a random delay and fires
 * through FireOneShot. While it runs, _IsFighting keeps the tick from steering or searching; when
 * it ends, it lowers the flag and sends the agent back to its route.
 */
#include <vector>

#include "combat/BotShot.h"
#include "combat/BotsAnimationController.h"
#include "combat/BotsMovementController.h"
#include "combat/MonsterController.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"

// ---- the bot's tick, target search and fire loop -------------------------------------------

namespace {
constexpr float kSearchPeriod = 1.f;
constexpr float kUserSightRange = 60.f;
constexpr float kTargetRayLength = 200.f;
// Target rays pass through the ray-skipping layer and the aim-snap zones.
constexpr std::uint32_t kTargetRayMask =
    ~((1u << Constants::IgnoreRaycastLayer) | (1u << Constants::SnapLayer));
constexpr std::string_view kMainCameraTag = "MainCamera";

// The centre of the bounds, used by both the search and the fire loop so that they test the same
// point.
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
  // The stopped state is read only while the agent is active and on the mesh; otherwise the last
  // value is kept.
  if (agent && agent->isActiveAndEnabled() && agent->isOnNavMesh())
    IsNavmeshStopped = agent->isStopped;
  // Shoot may switch the agent back on as it ends, after the death had switched it off, so a dead
  // soldier's tick checks again.
  if (_isDead && agent && agent->enabled()) agent->SetEnabled(false);
  if (_isDead || !ReadyToFight) return;
  // Counted before the fighting test, so time spent in a fight also brings the next search closer.
  TimeCountToRaycast += dt;
  _toShoot = _IsFighting;
  if (_IsFighting) return;
  if (agent && !agent->enabled()) agent->SetEnabled(true);
  if (agent) {
    glm::vec3 toward = agent->steeringTarget() - transform()->position();
    if (engine::Vector3::SqrMagnitude(toward) > 1e-10f) {
      glm::quat look = engine::Quaternion::LookRotation(toward);
      // Clearing x and z and normalizing leaves the turn about the vertical axis, so the body
      // stays upright on slopes. Slerp by dt covers a share of the remaining angle: at 0.02 s, two
      // percent per tick.
      look.x = 0.f;
      look.z = 0.f;
      look = glm::normalize(look);
      transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(), look, dt));
    }
  }
  if (game && game->GamePlayStarted && _useAIToShoot && ToShootAtPlayer) EnemyAIToShoot();
}

// True when the first thing the ray meets carries an enemy tag; it need not be the candidate
// itself, so another enemy standing in front also passes.
bool MonsterController::InLineOfFire(const MonsterController& candidate) const {
  if (!GunBase || !candidate.BodyCollider) return false;
  glm::vec3 from = GunBase->transform()->position();
  engine::RaycastHit h;
  if (!engine::Physics::Raycast(from, ColliderPoint(*candidate.BodyCollider) - from, h,
                                kTargetRayLength, kTargetRayMask))
    return false;
  // The user's view counts as the user: its tag is the main camera's, "MainCamera" by what
  // makes a camera the main one.
  if (Team == Constants::OpponentsTeam)
    return h.tag() == Constants::PlayersTag || h.tag() == kMainCameraTag;
  return h.tag() == Constants::OpponentsTag;
}

void MonsterController::EnemyAIToShoot() {
  if (_IsFighting || TimeCountToRaycast < kSearchPeriod) return;
  // Reset before the walk, so a search that finds no one also waits a full period before the next.
  TimeCountToRaycast = 0.f;
  GameModeManager* mode = GameModeManager::GetInstance();
  GameManager* game = GameManager::GetInstance();
  if (!mode) return;
  bool opponent = Team == Constants::OpponentsTeam;
  // By index, reading the list afresh at each step: the list is walked in place, without a copy
  // each search, and stays safe should a fight that starts change it.
  const std::vector<engine::Ref<engine::GameObject>>& candidates =
      opponent ? mode->PlayersTeam : mode->OpponentsTeam;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    engine::Ref<engine::GameObject> candidate = candidates[i];
    Target = candidate;
    // Both sides skip soldiers that are switched off or dead, not only the opponents.
    if (!candidate || !candidate->activeInHierarchy()) continue;
    MonsterController* soldier = candidate->GetComponent<MonsterController>();
    if (!soldier || soldier->_isDead || soldier == this) continue;
    if (opponent && soldier->IsUserPlayer) {
      float d =
          engine::Vector3::Distance(soldier->transform()->position(), transform()->position());
      // The user becomes a target below 60 units and once the game allows it; at exactly 60 the
      // opponent looks at its next candidate.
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

// The soldier is held by reference across the waits and tested again on each pass. A null or
// unsuitable target skips the loop and falls through to the clean-up, which lowers _IsFighting for
// the caller that raised it.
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
      // At the body's middle, the point the search tested: the body object's own origin may
      // sit at the feet, below any waist-high cover.
      bool any = Target && GunBase && enemy->BodyCollider &&
                 engine::Physics::Raycast(
                     GunBase->transform()->position(),
                     ColliderPoint(*enemy->BodyCollider) - GunBase->transform()->position(), h,
                     kTargetRayLength, kTargetRayMask);
      // In safeguard mode anything the ray hits is good enough to fire; otherwise its tag must
      // match the target's.
      if (any && (safeguard || h.tag() == Target->tag())) {
        _nextShootTime = engine::Random::Range(ShootDelayTimeMin, ShootDelayTimeMax);
        co_await engine::WaitForSeconds{_nextShootTime};
        // The delay may outlast this soldier's life or the enemy object, so both are tested again
        // before firing.
        if (!_isDead && enemy) FireOneShot(*enemy);
      } else if (any) {
        // Something else blocks the line. The loop condition now fails, so continue goes straight
        // to the clean-up without another wait.
        _IsFighting = false;
        continue;
      }
      // Needed when the ray hits nothing: without this wait the loop would spin within a single
      // frame and never yield.
      co_await engine::NextFrame{};
      _lastShotTime += engine::Time::deltaTime;
    }
  }
  // Restores the agent that the search switched off. During a reload it stays off, and
  // SoldiersReloadFinished does the same work later.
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
  // The turn comes before the shot, so the gun tip handed to Fire is already in its aiming
  // position.
  BotShot::TurnToAim(*gameObject(), LookAtDuringShoot.get(), Target.get(), false);
  BotShot{gameObject(),
          ThisAudioSource.get(),
          BotsGunSound,
          &Bullet,
          &muzzlefire,
          GunTip.get(),
          Team == Constants::OpponentsTeam,
          &_shotPool}
      .Fire(target);
  _lastShotTime = 0.f;
  ++BulletCount;
}

void MonsterController::SoldiersReloadFinished() {
  _isReloading = false;
  // A soldier in a fight keeps its agent as it is; Shoot sends it on its way when the fight ends.
  if (_IsFighting || _isDead || !ThisAgent) return;
  if (!ThisAgent->enabled()) ThisAgent->SetEnabled(true);
  if (ThisAgent->isOnNavMesh()) {
    if (_thisMovementController)
      ThisAgent->SetDestination(_thisMovementController->DestinationPoint);
    ThisAgent->isStopped = false;
  }
}
