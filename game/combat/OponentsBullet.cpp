/*
 * Runs one bullet through stages driven by Update: ShootStart aims and schedules it, Launch puts
 * it at the gun tip and frees its body, Fly pushes it forward and tests its path, and End switches
 * it off or destroys it. _launchPending and StartMoving mark the stage, and End clears both. Times
 * are kept as due moments on the engine clock and compared once per frame.
 */
#include "combat/OponentsBullet.h"

#include "combat/HitFXManager.h"
#include "combat/MonsterController.h"
#include "combat/PlayerBoyController.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/TrailRenderer.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"

float OponentsBullet::DelayTime = 0.f;

namespace {
// The delay is static and would outlive a session, so it is registered to go back to zero with the
// other process statics.
const bool registered = engine::ProcessStatics::Register([] { OponentsBullet::DelayTime = 0.f; });

constexpr float kScatter = 1.8f;
// The engine's slack when it compares the clock with a due time.
constexpr double kClockSlack = 1e-7;
// Sets the bits of all layers, then clears the two named ones, so the path test passes through
// objects on those layers.
constexpr std::uint32_t kPathMask =
    ~((1u << Constants::IgnoreRaycastLayer) | (1u << Constants::SnapLayer));

int Truncate(float v) {
  return static_cast<int>(v);
}

bool UserSitsToReload() {
  auto* body = PlayerBoyController::GetInstance();
  return body && body->SittingToReload;
}
}  // namespace

void OponentsBullet::Start() {
  StartAfresh();
}

void OponentsBullet::StartAfresh() {
  if (!_thisRigidBody) _thisRigidBody = GetComponent<engine::Rigidbody>();
  if (!_thisTrailRenderer) _thisTrailRenderer = GetComponent<engine::TrailRenderer>();
  // Held still until Launch: a kinematic body without gravity stays put while the delay runs.
  if (_thisRigidBody) {
    _thisRigidBody->SetIsKinematic(true);
    _thisRigidBody->SetUseGravity(false);
  }
  if (_thisTrailRenderer) _thisTrailRenderer->SetEnabled(false);
  BulletsPower = GameModeManager::GameMode == Constants::GameMode4vs4 ? 35.f : 10.f;
  DelayTime = 0.f;
}

// Only resets flags; the heavier setup waits for the next Update, which sees _startPending and
// calls StartAfresh.
void OponentsBullet::Reuse() {
  _playerHit = false;
  StartMoving = false;
  _launchPending = false;
  _startPending = true;
}

void OponentsBullet::ShootStart(glm::vec3 target, engine::GameObject* gunTip) {
  TargetPosition = target;
  // Shifts the aim by up to 1.8 units either way along world x; a target at x = 10 ends up between
  // 8.2 and 11.8.
  TargetPosition.x += engine::Random::Range(-kScatter, kScatter);
  // One value of a second draw cancels the scatter, so some shots go exactly at the target.
  if (engine::Random::Range(0, 5) == 1) TargetPosition = target;
  transform()->LookAt(TargetPosition);
  // Copied now because StartAfresh zeroes the shared DelayTime, possibly before this bullet
  // launches.
  _launchDelay = DelayTime;
  ShootBulletAfterDelay(gunTip);
}

void OponentsBullet::ShootBulletAfterDelay(engine::GameObject* guntip) {
  _gunTip = guntip;
  _launchAt = engine::Time::timeExact + _launchDelay;
  _launchPending = true;
}

void OponentsBullet::Launch() {
  _launchPending = false;
  if (_gunTip) transform()->SetPosition(_gunTip->transform()->position());
  // Aimed again because the move to the gun tip changes the direction to the target.
  transform()->LookAt(TargetPosition);
  // Fixed start of the path that Fly tests, so it has to be taken after the move to the gun tip.
  _initPos = transform()->position();
  if (_thisTrailRenderer) _thisTrailRenderer->SetEnabled(true);
  if (_thisRigidBody) {
    _thisRigidBody->SetIsKinematic(false);
    _thisRigidBody->SetUseGravity(true);
  }
  StartMoving = true;
  _endAt = engine::Time::timeExact + kLifeAfterLaunch;
}

void OponentsBullet::End() {
  StartMoving = false;
  _launchPending = false;
  if (Pooled)
    gameObject()->SetActive(false);
  else
    engine::Destroy(gameObject());
}

void OponentsBullet::Update() {
  // Must come before the launch check: StartAfresh hides the trail and freezes the body, and with
  // no delay Launch undoes both on this same frame.
  if (_startPending) {
    _startPending = false;
    StartAfresh();
  }
  if (!StartMoving) {
    // Launched on its own frame once the delay has passed; it flies from the next one.
    if (_launchPending && engine::Time::timeExact + kClockSlack >= _launchAt) Launch();
    return;
  }
  // Fly may call End, which clears StartMoving, so the lifetime check below cannot end the bullet
  // a second time.
  Fly();
  // Its life ends after the last frame's flight test, as a destroy due then would.
  if (StartMoving && engine::Time::timeExact + kClockSlack >= _endAt) End();
}

void OponentsBullet::Fly() {
  glm::vec3 velocity = transform()->forward() * kSpeed;
  // Written afresh each frame, so gravity cannot build up into a curved path.
  if (_thisRigidBody) _thisRigidBody->SetVelocity(velocity);
  if (_playerHit) return;
  engine::RaycastHit hit;
  // Testing from the launch point, not just the current position, catches thin targets between
  // frames: at 900 units per second and 60 frames per second the bullet moves 15 units per frame.
  if (!engine::Physics::Linecast(_initPos, transform()->position(), hit, kPathMask)) return;
  engine::GameObject* other = hit.gameObject();
  if (!other) return;
  // The collider hit may be a limb or head, so the soldier is looked for up the hierarchy; it can
  // be null, and then no damage is dealt.
  MonsterController* soldier = other->GetComponentInParent<MonsterController>();
  const std::string& tag = hit.tag();
  GameManager* game = GameManager::GetInstance();
  bool body =
      tag == Constants::PlayersTag || tag == Constants::OpponentsTag || tag == "ragdollcollider";
  bool head = tag == Constants::OpponentsHead || tag == Constants::PlayersHead;
  if (tag == "MainCamera" || body || head) {
    // A user sitting to reload is out of every bullet's way: it flies on.
    if (UserSitsToReload()) return;
    // The camera's hit only adds the screen blood; damage goes through the soldier branch below.
    if (tag == "MainCamera")
      if (auto* user = PlayerBoyController::GetInstance()) user->PlayerHit(10);
    if (soldier) {
      // A head hit passes no power, only the shooter, whereas a body hit passes BulletsPower cut
      // to a whole number.
      if (head)
        soldier->PlayerShutOnHead(OwnerPlayer.get());
      else
        soldier->PlayerShut(static_cast<float>(Truncate(BulletsPower)), OwnerPlayer.get());
    }
    _playerHit = true;
  } else if (tag == Constants::METAL) {
    if (game) game->MetalHit(other->transform()->position());
  } else if (tag == Constants::Explosive) {
    if (game) game->Explosion(other->transform()->position(), false, OwnerPlayer.get());
    other->SetActive(false);
  } else if (auto* fx = Ostrel::HitFXManager::GetInstance(); fx && fx->objConcreteHitFX) {
    engine::ParticleSystem* ps = fx->objConcreteHitFX.get();
    ps->Stop();
    // A single shared effect is moved to the impact and faced back toward the launch point before
    // it plays.
    ps->transform()->SetPosition(hit.point);
    ps->transform()->LookAt(_initPos);
    ps->Play();
  }
  // Reached by any hit that did not return above, even when there was no effect to show, so the
  // bullet stops at the first thing it meets.
  End();
}
