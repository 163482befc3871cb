/*
 * Walks a bot along a route between two end points and turns it round at each end or when it
 * stalls. Each enabling outside sniper mode picks a route, places the bot at its source and, a
 * second later, sends the agent to the destination. FixedUpdate then watches the remaining
 * distance, but stands aside while the animation controller says the bot is fighting. In safeguard
 * mode the bot does not turn back: it stops near the end of its route and starts shooting.
 */
#include "combat/BotsMovementController.h"

#include "combat/BotsAnimationController.h"
#include "combat/MonsterController.h"
#include "combat/SourcesAndDestinationManager.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDifficultyManager.h"
#include "missions/SafeGuardLevel.h"

namespace {
constexpr float kTurnBackDistance = 1.f;
constexpr float kFiringSpotDistance = 0.3f;
constexpr float kStallCheckPeriod = 4.5f;

bool IsCampaign() {
  return GameModeManager::GameMode == Constants::GameModeCampaign;
}

// The engine's vector equality.
bool Same(const glm::vec3& a, const glm::vec3& b) {
  // The squared limit means two points closer than 0.00001 units count as the same.
  return engine::Vector3::SqrMagnitude(a - b) < 1e-10f;
}
}  // namespace

void BotsMovementController::Start() {
  _thisagent = GetComponent<engine::NavMeshAgent>();
  _thisAnimatinController = GetComponent<BotsAnimationController>();
  if (auto* soldier = GetComponent<MonsterController>()) _team = soldier->Team;
  _isSafeguardMode = IsCampaign() && LevelDesigner::CurrentLevelType == "safeguardMode";
  _isSniperMode = IsCampaign() && LevelDesigner::CurrentLevelType == "SniperMode";
  AllSkinMeshRenderers.clear();
  for (auto* mesh : GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
    AllSkinMeshRenderers.emplace_back(mesh);
}

void BotsMovementController::OnEnable() {
  GameMode = GameModeManager::GameMode;
  if (!_isSniperMode) StartCoroutine(SetInitialPositions());
}

engine::Coroutine BotsMovementController::SetInitialPositions() {
  // Waiting for the end of the frame lets the other components finish their own start-up before
  // the soldier's team and guard flag are read.
  co_await engine::WaitForEndOfFrame{};
  auto* soldier = GetComponent<MonsterController>();
  // A guard leaves before any route is requested, so it keeps its place and uses up no point.
  if (soldier && soldier->IsGuardForHostessLevel) co_return;
  // The first enabling comes before Start; the soldier's side is known by now.
  if (_team.empty() && soldier) _team = soldier->Team;
  auto* routes = SourcesAndDestinationManager::GetInstance();
  SourceAndDestinationCoordinates* point = routes ? routes->NextCoordinatesNewMaps(_team) : nullptr;
  if (IsCampaign() && LevelDesigner::CurrentLevelType == "safeguardMode") {
    auto* level = SafeGuardLevel::GetInstance();
    if (SourceAndDestinationCoordinates* own = level ? level->GetNextCoordinateForEnemy() : nullptr;
        own && own != point) {
      // The point first chosen is given back, or team-mates would never be sent there.
      if (point) point->SetIsUsed(_team, false);
      point = own;
    }
  }
  if (IsCampaign() && _thisagent)
    if (auto* difficulty = LevelDifficultyManager::GetInstance())
      _thisagent->speed = difficulty->OpponentsSpeed;
  // Stored even when null, so a bot left without a route does not hold on to the point of its
  // previous life.
  SourceAndDestination = point;
  if (!point) co_return;
  SourcePoint = point->GetSource(_team);
  DestinationPoint = point->GetDestination(_team);
  transform()->SetPosition(SourcePoint);
  CurrentDestination = DestinationPoint;
  StartCoroutine(SetNavmeshDestination(DestinationPoint));
  _hasHidden = false;
  for (auto& mesh : AllSkinMeshRenderers)
    if (mesh) mesh->SetEnabled(true);
}

// Sends the agent to `pos` after one second, unless the match has ended by then. The agent is
// enabled before isOnNavMesh is asked, since a disabled agent is not on the mesh and the
// destination would be skipped.
engine::Coroutine BotsMovementController::SetNavmeshDestination(glm::vec3 pos) {
  co_await engine::WaitForSeconds{1.f};
  GameManager* game = GameManager::GetInstance();
  if ((game && game->IsGameFinished) || !_thisagent) co_return;
  if (!_thisagent->enabled()) _thisagent->SetEnabled(true);
  // A safeguard attacker stopped at his firing spot in his last life walks his new route.
  _thisagent->isStopped = false;
  if (_thisagent->isOnNavMesh()) _thisagent->SetDestination(pos);
}

void BotsMovementController::TurnBack() {
  // Swaps between the two ends: a bot heading for the destination goes to the source, and one with
  // any other goal goes to the destination. A random strafe goal is never stored in
  // CurrentDestination, so the swap still works from the last route end after a fight.
  CurrentDestination = Same(CurrentDestination, DestinationPoint) ? SourcePoint : DestinationPoint;
  if (_thisagent) _thisagent->SetDestination(CurrentDestination);
}

void BotsMovementController::FixedUpdate() {
  engine::NavMeshAgent* agent = _thisagent.get();
  if (!agent || !agent->isActiveAndEnabled() || !agent->isOnNavMesh()) return;
  // Leaving here also halts the stall timer, so time spent fighting does not count as standing
  // still.
  if (_thisAnimatinController && _thisAnimatinController->IsFighting) return;
  float remaining = agent->remainingDistance();
  if (_isSafeguardMode) {
    // A distance of exactly zero is not treated as arrival, because an agent without a path can
    // report it too. Outside safeguard mode the stall check below deals with that case.
    if (remaining > 0.f && remaining < kFiringSpotDistance) {
      agent->isStopped = true;
      agent->SetVelocity(glm::vec3(0.f));
      // This runs again on each physics step while he stays near the spot and IsFighting is not
      // yet set.
      if (auto* soldier = GetComponent<MonsterController>()) soldier->EnemyAIToShoot();
    }
  } else if (remaining > 0.f && remaining < kTurnBackDistance) {
    TurnBack();
  }
  _botStoppedCheckTime += engine::Time::deltaTime;
  // Checking only every 4.5 seconds gives a bot time to gather speed after a turn; at each step,
  // one that has just been turned could be turned straight back.
  if (_botStoppedCheckTime > kStallCheckPeriod && !_isSafeguardMode) {
    _botStoppedCheckTime = 0.f;
    CheckIfBotNotMoving();
  }
}

void BotsMovementController::CheckIfBotNotMoving() {
  if (!_thisagent) return;
  if (Same(_thisagent->velocity(), glm::vec3(0.f)) || _thisagent->remainingDistance() == 0.f)
    TurnBack();
}

// Decides how a bot moves once it opens fire. In the campaign it keeps walking its route, or halts
// if the level's opponent speed is zero; in 4 against 4 it heads for a random spot nearby; in
// other modes its goal is left alone.
void BotsMovementController::StartAIControl() {
  if (_isSniperMode || !_thisagent) return;
  if (IsCampaign()) {
    auto* difficulty = LevelDifficultyManager::GetInstance();
    if (difficulty && difficulty->OpponentsSpeed == 0.f) {
      _thisagent->isStopped = true;
      _thisagent->SetVelocity(glm::vec3(0.f));
    }
    return;
  }
  if (GameModeManager::GameMode == Constants::GameMode4vs4 && _thisagent->enabled() &&
      _thisagent->isOnNavMesh())
    _thisagent->SetDestination(FIndRandomDestination());
}

glm::vec3 BotsMovementController::FIndRandomDestination() {
  // The same r bounds both the random offset and the search for walkable ground around it. With r
  // = 20 the candidate lies up to 20 units away and the result up to 20 from that, so the spot can
  // be anywhere from close by to 40 units off.
  float r = engine::Random::Range(12.5f, 25.5f);
  glm::vec3 candidate = transform()->position() + r * engine::Random::insideUnitSphere();
  engine::NavMeshHit hit;
  // Asking for the agent's own type keeps the search to ground that an agent of its size can walk
  // on.
  int type = _thisagent ? _thisagent->agentTypeID() : engine::NavMesh::AnyAgentType;
  if (engine::NavMesh::SamplePosition(candidate, hit, r, engine::NavMesh::AllAreas, type))
    return hit.position;
  // Nowhere to strafe to: keep walking where the bot was going.
  return _thisagent ? _thisagent->destination() : transform()->position();
}
