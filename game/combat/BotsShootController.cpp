/*
 * Runs a bot's fire loop as one coroutine. StartShooting turns the bot to its target and starts
 * Shoot, which casts a ray from GunBase to the enemy's body collider, waits a random delay and
 * fires through FireOneShot. _IsFighting does double duty: StartShooting ignores calls while it is
 * set, and clearing it ends the loop, as does IsDead. Shots draw on _shotPool, which Update ticks
 * every frame.
 */
#include "combat/BotsShootController.h"

#include "combat/BotShot.h"
#include "combat/BotsAnimationController.h"
#include "combat/BotsMovementController.h"
#include "combat/MonsterController.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/core/ProcessStatics.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/presentation/AudioSource.h"
#include "match/GameModeManager.h"
#include "missions/SniperLevelBotsManager.h"

float BotsShootController::ShootDelayTimeMin = 0.f;
float BotsShootController::ShootDelayTimeMax = 0.f;

namespace {
// The callback repeats the zeros of the definitions above, so running it puts the shared delay
// range back to its starting state.
const bool registered = engine::ProcessStatics::Register([] {
  BotsShootController::ShootDelayTimeMin = 0.f;
  BotsShootController::ShootDelayTimeMax = 0.f;
});

// A sniper target sees across the whole valley.
constexpr float kRayLength = 600.f;
// The mask is inverted: every layer can stop the ray except the two named here.
constexpr std::uint32_t kRayMask =
    ~((1u << Constants::IgnoreRaycastLayer) | (1u << Constants::SnapLayer));
}  // namespace

void BotsShootController::OnEnable() {
  _thisAudioSource = GetComponent<engine::AudioSource>();
  ThisAgent = GetComponent<engine::NavMeshAgent>();
  // Reset on each enable, so a bot that is switched off and on again can fight.
  IsDead = false;
}

void BotsShootController::Update() {
  _shotPool.Tick();
}

void BotsShootController::StartShooting(engine::GameObject* target) {
  if (_IsFighting || !target) return;
  transform()->LookAt(target->transform());
  StartCoroutine(Shoot(target));
}

// Without a MonsterController or body collider the loop is skipped and only the closing reset
// runs. The references are tested on every pass, because their objects can go away while the
// coroutine waits.
engine::Coroutine BotsShootController::Shoot(engine::Ref<engine::GameObject> soldier) {
  engine::Ref<MonsterController> enemy =
      soldier ? soldier->GetComponent<MonsterController>() : nullptr;
  if (enemy && enemy->BodyCollider) {
    Target = enemy->BodyCollider->gameObject();
    _IsFighting = true;
    if (auto* anim = GetComponent<BotsAnimationController>()) anim->IsFighting = true;
    if (auto* movement = GetComponent<BotsMovementController>()) movement->StartAIControl();
    while (soldier && soldier->activeInHierarchy() && enemy && !enemy->IsDead() && _IsFighting &&
           !IsDead) {
      // At the body's middle, where the bullet is aimed, not the body object's origin.
      bool any = Target && GunBase && enemy->BodyCollider &&
                 engine::Physics::Raycast(
                     GunBase->transform()->position(),
                     enemy->BodyCollider->bounds().center - GunBase->transform()->position(), hit,
                     kRayLength, kRayMask);
      // Sight is judged by tag, so a hit on another object with the target's tag counts as well.
      if (any && hit.tag() == Target->tag()) {
        _nextShootTime = engine::Random::Range(ShootDelayTimeMin, ShootDelayTimeMax);
        co_await engine::WaitForSeconds{_nextShootTime};
        // The bot may have died or the enemy gone during the delay, so both are checked again
        // before the shot.
        if (!IsDead && enemy) FireOneShot(*enemy);
      } else if (any) {
        // Something else blocks the view. Clearing the flag makes the loop condition fail at the
        // continue, so the reset below follows without another frame's wait.
        _IsFighting = false;
        if (GameModeManager::IsSniperMode)
          if (auto* bot = GetComponent<SniperLevelBotsManager>()) bot->ResumeWalking();
        continue;
      }
      // A ray that hits nothing also ends up here and is tried again next frame; without this wait
      // the loop would spin inside one frame.
      co_await engine::NextFrame{};
      _lastShotTime += engine::Time::deltaTime;
    }
  }
  // Reached however the loop ended: an agent found disabled is switched on again, unless a reload
  // is in progress.
  if (ThisAgent && !ThisAgent->enabled() && !_isReloading) ThisAgent->SetEnabled(true);
  _IsFighting = false;
  _lastShotTime = 0.f;
  _nextShootTime = 0.f;
}

void BotsShootController::FireOneShot(MonsterController& target) {
  // From a sniper's perch the whole body leans into the aim.
  BotShot::TurnToAim(*gameObject(), LookAtDuringShoot.get(), Target.get(),
                     GameModeManager::IsSniperMode);
  // The BotShot is a temporary for this one shot; the prefabs and the pool it is pointed at belong
  // to this component.
  BotShot{gameObject(), _thisAudioSource.get(), BotsGunSound, &Bullet,
          &muzzlefire,  GunTip.get(),           false,        &_shotPool}
      .Fire(target);
  _lastShotTime = 0.f;
}
