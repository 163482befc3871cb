/*
 * Shows what a shot leaves behind and what the gun itself does when fired. HitParticlesFXManager
 * picks an effect by the tag of the surface, DecalManager lays a pooled mark on it, and PlayFX
 * plays the shot animation, the sound and an ejected casing. The particle effects are shared
 * objects that are moved and restarted, so a new hit takes the effect away from the previous one.
 * The casings come from the pool that BuildPools filled.
 */
#include "combat/DecalsManager.h"
#include "combat/GunCollisionEffect.h"
#include "combat/HitFXManager.h"
#include "combat/Weapon.h"
#include "core/Constants.h"
#include "core/Debugger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/AudioSource.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/ParticleSystem.h"
#include "match/GameManager.h"

// The look of a bullet's impact, the kit's own decals and the kit's shot effect.
namespace Ostrel {

namespace {

void Burst(std::string_view type, const engine::RaycastHit& hit, engine::GameObject* bullet) {
  if (auto* effect = GunCollisionEffect::GetInstance())
    effect->CollisionDetected(type, hit.point, bullet, hit.gameObject());
}

// Team mates count just while friendly fire is on. With it off they match no branch of
// HitParticlesFXManager, since its last one excludes them by name, and so show no effect.
bool IsSoldierHit(const std::string& tag) {
  if (tag == Constants::OpponentsTag || tag == Constants::OpponentsHead || tag == "hostage")
    return true;
  return GameManager::IsFriendlyForeOn &&
         (tag == Constants::PlayersTag || tag == Constants::PlayersHead);
}

}  // namespace

void Weapon::HitParticlesFXManager(const engine::RaycastHit& hit,
                                   engine::GameObject* bulletTransform) {
  const std::string& tag = hit.tag();
  HitFXManager* fx = hitFXManager ? hitFXManager.get() : HitFXManager::GetInstance();
  engine::Camera* view = cam ? cam.get() : engine::Camera::main();
  if (tag == Constants::WOOD) {
    Burst(Constants::WOOD, hit, bulletTransform);
  } else if (tag == Constants::Concrete) {
    Debugger::Log("showing concrete decal");
    if (fx && fx->objConcreteHitFX) {
      engine::ParticleSystem* ps = fx->objConcreteHitFX.get();
      // The system is stopped before it is moved, so the burst starts from its beginning at the
      // new point.
      ps->Stop();
      ps->transform()->SetPosition(hit.point);
      if (view) ps->transform()->LookAt(view->transform());
      ps->Play(true);
    }
  } else if (tag == "Dirt" || tag == "road") {
    if (tag == "road") Debugger::Log("showing road decal");
    // Dirt and road have no burst of their own and share the cement one.
    Burst(Constants::CEMENT, hit, bulletTransform);
  } else if (tag == Constants::METAL) {
    Burst(Constants::METAL, hit, bulletTransform);
  } else if (IsSoldierHit(tag)) {
    if (fx && fx->objBloodHitFX) {
      engine::ParticleSystem* ps = fx->objBloodHitFX.get();
      ps->Stop();
      ps->transform()->SetPosition(hit.point);
      // It follows the soldier it hit.
      if (hit.transform()) ps->transform()->SetParent(hit.transform());
      if (view) ps->transform()->LookAt(view->transform());
      ps->Play(true);
    }
  } else if (tag != Constants::PlayersTag && tag != Constants::PlayersHead &&
             tag != "ragdollcollider") {
    // Tags without a branch above, such as obstacles, get the concrete particles and a decal.
    if (fx && fx->objConcreteHitFX) {
      engine::ParticleSystem* ps = fx->objConcreteHitFX.get();
      ps->Stop();
      ps->transform()->SetPosition(hit.point);
      // Here the effect points out of the surface along its normal, not towards the camera.
      ps->transform()->SetForward(hit.normal);
      ps->Play(true);
    }
    if (auto* decals = DecalsManager::GetInstance()) decals->ShowDecal(tag, hit.point, hit.normal);
  }
}

void Weapon::DecalManager(const engine::RaycastHit& hit, bool applyParent) {
  HitFXManager* fx = hitFXManager ? hitFXManager.get() : HitFXManager::GetInstance();
  engine::GameObject* decal = fx ? fx->NextKitDecal(hit.tag()) : nullptr;
  if (!decal) return;
  // The small lift keeps the mark from flickering against the surface it lies on. On a floor at
  // height 0 it ends up at 0.025, unrotated, because the normal is already the up axis.
  constexpr float kLift = 0.025f;
  decal->transform()->SetPositionAndRotation(
      hit.point + hit.normal * kLift,
      engine::Quaternion::FromToRotation({0.f, 1.f, 0.f}, hit.normal));
  // Once attached, the mark follows a moving object.
  if (applyParent && hit.transform()) decal->transform()->SetParent(hit.transform());
  decal->SetActive(true);
}

void Weapon::PlayFX() {
  if (useAnimator && animator) animator->Play("Shot");
  if (audioSource) {
    audioSource->Stop();
    if (shotSFX) audioSource->PlayOneShot(shotSFX);
  }
  // Sniper guns eject no casing here, and weapons without a casing pool have none to eject.
  if (weaponType == WeaponType::SniperGun || shells.empty()) return;
  if (shellIndex < 0 || shellIndex >= static_cast<int>(shells.size())) shellIndex = 0;
  engine::GameObject* casing = shells[static_cast<std::size_t>(shellIndex)].get();
  shellIndex = (shellIndex + 1) % static_cast<int>(shells.size());
  if (!casing) return;
  auto* body = casing->GetComponent<engine::Rigidbody>();
  // A reused casing may still carry the speed of its last fall, which would add to the new
  // impulse.
  if (body) body->SetVelocity(glm::vec3(0.f));
  casing->SetActive(true);
  if (shellTransform)
    casing->transform()->SetPositionAndRotation(shellTransform->transform()->position(),
                                                shellTransform->transform()->rotation());
  // Half of shellForce is applied once, to the right of the ejection point: a value of 4 gives an
  // impulse of 2.
  if (body && shellTransform)
    body->AddForce(shellTransform->transform()->right() * shellForce * 0.5f,
                   engine::ForceMode::Impulse);
}

}  // namespace Ostrel
