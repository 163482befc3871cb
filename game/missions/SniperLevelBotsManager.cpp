#include "missions/SniperLevelBotsManager.h"

#include <algorithm>

#include "combat/BotsShootController.h"
#include "combat/HeadShotAndDoubleKillNotificationManager.h"
#include "combat/MonsterController.h"
#include "combat/ShowOpponentsDirection.h"
#include "combat/SourceAndDestinationCoordinates.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/presentation/Animation.h"
#include "engine/presentation/Animator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDifficultyManager.h"
#include "missions/SniperLevelManager.h"

namespace {
constexpr float kStill = 1e-10f;
const char* const kDeathStates[] = {"assault_death_C", "assault_death_B", "assault_death_A"};

MonsterController* UserSoldier() {
  GameManager* match = GameManager::GetInstance();
  return match && match->Player ? match->Player->GetComponent<MonsterController>() : nullptr;
}
}  // namespace

void SniperLevelBotsManager::LookUp() {
  if (!_thisAgent) _thisAgent = GetComponent<engine::NavMeshAgent>();
  if (!_thisAnimation) _thisAnimation = GetComponent<engine::Animation>();
}

void SniperLevelBotsManager::Start() {
  LookUp();
  if (QuestionMarkCanvas) QuestionMarkCanvas->SetActive(false);
  if (GameManager* match = GameManager::GetInstance()) _mainPlayer = match->Player;
  auto* difficulty = LevelDifficultyManager::GetInstance();
  MainHealthSnipersBot = difficulty ? difficulty->OpponentsLife : 0;
  if (HealthSlider) {
    HealthSlider->SetMaxValue(static_cast<float>(MainHealthSnipersBot));
    HealthSlider->SetMinValue(0.f);
    HealthSlider->SetValue(static_cast<float>(MainHealthSnipersBot));
  }
  if (_thisAnimation)
    if (engine::AnimationState* death = (*_thisAnimation)["death"]) death->speed = 2.f;
}

void SniperLevelBotsManager::SetSourceAndDestination(SourceAndDestinationCoordinates* SAD) {
  LookUp();
  _placed = true;
  gameObject()->SetActive(true);
  StartCoroutine(Place(SAD));
}

engine::Coroutine SniperLevelBotsManager::Place(engine::Ref<SourceAndDestinationCoordinates> SAD) {
  co_await engine::NextFrame{};
  _thisSourceAndDestination = SAD;
  if (SAD) transform()->SetPosition(SAD->Source);
  if (_thisAgent) _thisAgent->SetEnabled(true);
  co_await engine::WaitForSeconds{0.2f};
  const auto* record = LevelDesigner::CurrentLevelDetails.get();
  if (SAD && _thisAgent && _thisAgent->enabled() && _thisAgent->isOnNavMesh() && record &&
      record->OpponentsSpeed >= 1) {
    auto* difficulty = LevelDifficultyManager::GetInstance();
    const float speed = difficulty ? difficulty->OpponentsSpeed : 0.f;
    _thisAgent->speed = speed;
    _thisAgent->angularSpeed = speed;
    _thisAgent->SetDestination(SAD->Destination);
    _sourceAndDestinationSet = true;
    _botMovable = true;
    _destination = SAD->Destination;
  }
  if (!_botMovable && _thisAnimator) _thisAnimator->Play("assault_guard_idle");
}

void SniperLevelBotsManager::TurnToward(const glm::vec3& point) {
  glm::vec3 to = point - transform()->position();
  to.y = 0.f;
  if (glm::dot(to, to) < kStill) return;
  glm::quat look = engine::Quaternion::LookRotation(to);
  transform()->SetRotation(
      engine::Quaternion::Slerp(transform()->rotation(), look, engine::Time::deltaTime));
}

void SniperLevelBotsManager::Update() {
  if (_thisAgent && _thisAgent->enabled()) {
    if (_sourceAndDestinationSet && !_isdead && _thisSourceAndDestination &&
        engine::Vector3::Distance(transform()->position(), _destination) < kTurnAround) {
      const glm::vec3 d = _destination - _thisSourceAndDestination->Destination;
      _destination = glm::dot(d, d) < kStill ? _thisSourceAndDestination->Source
                                             : _thisSourceAndDestination->Destination;
      _thisAgent->SetDestination(_destination);
    }
    const glm::vec3 v = _thisAgent->velocity();
    if (glm::dot(v, v) < kStill) {
      if (_thisAnimator) {
        _thisAnimator->SetBool("walk", false);
        _thisAnimator->SetBool("idle", true);
      }
    } else {
      if (_thisAnimator) {
        _thisAnimator->SetBool("walk", true);
        _thisAnimator->SetBool("idle", false);
      }
      TurnToward(_thisAgent->steeringTarget());
    }
  } else if (_botMovable && _thisAnimator) {
    _thisAnimator->SetBool("idle", true);
  }
  if (QuestionMarkCanvas && QuestionMarkCanvas->activeSelf() && _mainPlayer)
    QuestionMarkCanvas->transform()->LookAt(_mainPlayer->transform());
}

void SniperLevelBotsManager::BotHit(bool isheadshot) {
  if (_isdead || !_placed) return;
  GameManager* match = GameManager::GetInstance();
  int damage = match ? match->_bulletPowerValue : 0;
  if (isheadshot) damage *= 2;
  MainHealthSnipersBot = std::max(0, MainHealthSnipersBot - damage);
  if (HealthSlider) HealthSlider->SetValue(static_cast<float>(MainHealthSnipersBot));
  if (MainHealthSnipersBot > 0) {
    if (_thisAgent) _thisAgent->SetEnabled(false);
    if (_thisAnimator) {
      _thisAnimator->SetBool("walk", false);
      _thisAnimator->SetBool("shoot", true);
      _thisAnimator->Play("assault_combat_idle");
    }
    if (auto* fire = GetComponent<BotsShootController>(); fire && match)
      fire->StartShooting(match->Player.get());
    return;
  }
  BotDied();
  if (isheadshot) {
    if (MonsterController* user = UserSoldier()) ++user->TotalHeadShots;
    if (auto* banner = HeadShotAndDoubleKillNotificationManager::GetInstance())
      banner->ShowNotification("headshotaudio");
  }
}

void SniperLevelBotsManager::BotDied() {
  _isdead = true;
  if (PointerArrow) PointerArrow->SetActive(false);
  if (auto* fire = GetComponent<BotsShootController>()) fire->IsDead = true;
  _botMovable = false;
  if (HeadSnapCollider) HeadSnapCollider->SetEnabled(false);
  if (BodySnapCollider) BodySnapCollider->SetEnabled(false);
  if (_thisAnimator) {
    _thisAnimator->SetBool("walk", false);
    _thisAnimator->SetBool("idle", false);
  }
  if (MonsterController* user = UserSoldier()) ++user->TotalKills;
  const int pick = engine::Random::Range(0, 3);
  if (_thisAnimator) {
    _thisAnimator->Play(kDeathStates[std::clamp(pick, 0, 2)]);
    _thisAnimator->SetBool("dead3", true);
  }
  if (_thisAgent) _thisAgent->SetEnabled(false);
  if (auto* manager = SniperLevelManager::GetInstance()) manager->NewEnemyKilled();
  if (auto* pointers = ShowOpponentsDirection::GetInstance())
    pointers->RemoveOpponentsPointer(gameObject());
  StartCoroutine(HideAfterDeath());
}

engine::Coroutine SniperLevelBotsManager::HideAfterDeath() {
  co_await engine::WaitForSeconds{kHideAfterDeath};
  gameObject()->SetActive(false);
}

void SniperLevelBotsManager::BulletMissed() {
  ++NearMisses;
  if (_nearMissRunning || !_placed || !gameObject()->activeInHierarchy()) return;
  _nearMissRunning = true;
  StartCoroutine(NearMissPause());
}

engine::Coroutine SniperLevelBotsManager::NearMissPause() {
  // A dead bot's pause ends at once and stays marked: it no longer matters.
  if (_isdead) co_return;
  bool walking = false;
  if (_thisAgent && _thisAgent->enabled()) {
    const glm::vec3 v = _thisAgent->velocity();
    walking = glm::dot(v, v) >= kStill;
    _thisAgent->SetEnabled(false);
  }
  if (_thisAnimator) {
    _thisAnimator->Play("assault_combat_idle");
    _thisAnimator->SetBool("idle", true);
  }
  if (ConfusedText) ConfusedText->text = "..!";
  co_await engine::WaitForSeconds{LevelDesigner::CurrentLevelNumberValue < 40 ? kPauseBeforeLevel40
                                                                              : kPauseFromLevel40};
  if (walking && !_isdead && _thisAgent) {
    _thisAgent->SetEnabled(true);
    _thisAgent->isStopped = false;
    _thisAgent->SetDestination(_destination);
    if (_thisAnimator) {
      _thisAnimator->SetBool("idle", false);
      _thisAnimator->SetBool("walk", true);
    }
  }
  _nearMissRunning = false;
}
