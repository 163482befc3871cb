/*
 * Drives one hostage from waiting to following to death. Start picks the navigation agent type for
 * the map and has the agent enabled at the frame's end; Update chases the player once StartMoving
 * is set and chooses the animation from the agent's velocity. HostageShut ends it all and tells
 * the level. IsDead is the common stop flag, tested by Update, the delayed enabling and
 * HostageShut.
 */
#include "missions/HostessController.h"

#include "core/AudioManager.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/core/MethodTable.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/presentation/Animation.h"
#include "engine/presentation/AudioSource.h"
#include "match/GameManager.h"
#include "match/MapPartsManager.h"
#include "missions/RescueHostessLevel.h"

namespace {
// Compared with squared lengths, so it corresponds to a length of 1e-5.
constexpr float kStill = 1e-10f;
}  // namespace

void HostessController::Start() {
  IsDead = false;
  if (GameManager* match = GameManager::GetInstance(); match && match->Player)
    PlayerTransform = match->Player->transform();
  _updateTime = 0.f;
  if (!_thisAgent) _thisAgent = GetComponent<engine::NavMeshAgent>();
  if (!_thisAnimation) _thisAnimation = GetComponent<engine::Animation>();
  if (!_thisAudioSource) _thisAudioSource = GetComponent<engine::AudioSource>();
  const std::string& map = MapPartsManager::CurrentMap;
  // A map that matches none of the names below keeps type 0.
  int id = 0;
  if (map == Constants::IndustrialMap)
    id = engine::NavMesh::GetAgentTypeID(_industrialAgent);
  else if (map == Constants::DirtMap)
    id = engine::NavMesh::GetAgentTypeID(_dirtMapAgent);
  else if (map == Constants::WinterMap)
    id = engine::NavMesh::GetAgentTypeID(_winterMapAgent);
  else if (map == Constants::SciFiMap)
    id = engine::NavMesh::GetAgentTypeID(_scifiAgent);
  if (_thisAgent) _thisAgent->SetAgentTypeID(id);
  StartCoroutine(EnableAgentAtEndOfFrame());
}

engine::Coroutine HostessController::EnableAgentAtEndOfFrame() {
  co_await engine::WaitForEndOfFrame{};
  // A hostage killed before the frame's end must not get its agent back.
  if (_thisAgent && !IsDead) _thisAgent->SetEnabled(true);
}

void HostessController::Update() {
  // Counts while the hostage still waits too, so one freed after more than kRetarget seconds gets
  // a destination on its next Update.
  _updateTime += engine::Time::deltaTime;
  if (IsDead) return;
  engine::NavMeshAgent* agent = _thisAgent.get();
  if (StartMoving && PlayerTransform) {
    // With frames of 0.25 s the timer reads 1.25 after five frames and passes 1.3 on the sixth.
    if (_updateTime > kRetarget) {
      _updateTime = 0.f;
      _hostessDestination = PlayerTransform->position();
      if (agent && agent->enabled() && agent->isOnNavMesh())
        agent->SetDestination(_hostessDestination);
      // Measured only when retargeting, which spaces the requests for the wait sound by more than
      // 1.3 s.
      if (engine::Vector3::Distance(transform()->position(), PlayerTransform->position()) >
          kFarBehind)
        if (auto* level = RescueHostessLevel::GetInstance()) level->PlayWaitSound();
    }
    // Checked each frame rather than at retargeting, so the hostage halts short of the player in
    // time.
    if (agent && agent->enabled() && agent->isOnNavMesh() &&
        agent->remainingDistance() < kStopShort)
      agent->SetVelocity(glm::vec3(0.f));
  }
  // A missing or disabled agent counts as standing still, so the running branch below can use
  // agent without a null test.
  const glm::vec3 v = agent && agent->enabled() ? agent->velocity() : glm::vec3(0.f);
  if (!_thisAnimation) return;
  if (glm::dot(v, v) < kStill) {
    _thisAnimation->Play("idle");
  } else {
    if (!_thisAnimation->IsPlaying("NewRun")) _thisAnimation->Play("NewRun");
    glm::vec3 to = agent->steeringTarget() - transform()->position();
    // Dropping the height keeps the body upright; the length test then avoids building a rotation
    // from a zero direction.
    to.y = 0.f;
    if (glm::dot(to, to) > kStill)
      transform()->SetRotation(engine::Quaternion::Slerp(
          transform()->rotation(), engine::Quaternion::LookRotation(to), engine::Time::deltaTime));
  }
}

void HostessController::HostageShut() {
  if (IsDead) return;
  // Set before the level is told, so further hits neither replay the death nor report it twice.
  IsDead = true;
  if (_thisAgent) _thisAgent->SetEnabled(false);
  if (_thisAnimation) {
    _thisAnimation->Play("death");
    // At speed 1.5 a clip of 3 s ends after 2 s.
    if (engine::AnimationState* death = (*_thisAnimation)["death"]) death->speed = 1.5f;
  }
  if (_thisAudioSource) {
    _thisAudioSource->volume = 1.f;
    if (auto* audio = AudioManager::GetInstance())
      audio->PlayDeadGruntSound(_thisAudioSource.get());
  }
  if (auto* level = RescueHostessLevel::GetInstance()) level->HostageDied();
}

void HostessController::PlayFootstep1() {
  if (_thisAudioSource && _thisAudioSource->enabled())
    _thisAudioSource->PlayOneShot(FootStep1, kFootstepVolume);
}

void HostessController::PlayFootstep2() {
  if (_thisAudioSource && _thisAudioSource->enabled())
    _thisAudioSource->PlayOneShot(FootStep2, kFootstepVolume);
}

const engine::MethodTable* HostessController::Methods() const {
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("PlayFootstep1", &HostessController::PlayFootstep1)
          .Add("PlayFootstep2", &HostessController::PlayFootstep2);
  return &table;
}
