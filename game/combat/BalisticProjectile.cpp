/*
 * Flies a pooled bullet and finds what it hits by testing a line between its positions on
 * successive frames, so a fast bullet cannot pass through a thin target between two frames.
 * Switching the object on launches it, and the first solid contact or the end of its life switches
 * it off. In campaign sniper mode a contact may let the bullet fly on, and a near miss is
 * remembered until the bullet is switched off, when it is reported.
 */
#include "combat/BalisticProjectile.h"

#include "combat/BloodSplatMaker.h"
#include "combat/Weapon.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "match/GameModeManager.h"
#include "missions/SniperLevelBotsManager.h"

namespace Ostrel {

namespace {
// Builds a mask with every layer set except those listed. Values outside 0 to 31 are skipped,
// since shifting a 32-bit value that far is undefined; Without({2}) clears just bit 2.
constexpr std::uint32_t Without(std::initializer_list<int> layers) {
  std::uint32_t mask = ~0u;
  for (int l : layers)
    if (l >= 0 && l < 32) mask &= ~(1u << l);
  return mask;
}
}  // namespace

void BalisticProjectile::Launch() {
  initialVelocity = weapon ? weapon->bulletInitialVelocity : initialVelocity;
  time = 0.f;
  lastPosition = transform()->position();
  _isSniperBulletMissingTarget = false;
  _missedPlayerForSniper = nullptr;
  // This layer is already left out of both masks, so resetting to it lets the bullet meet the snap
  // zones again after an earlier shot masked them.
  _ignoreLayer = Constants::IgnoreRaycastLayer;
  _isCampaignSniperMode = GameModeManager::IsSniperMode;
  if (auto* body = GetComponent<engine::Rigidbody>()) {
    body->SetVelocity(glm::vec3(0.f));
    body->AddForce(transform()->forward() * initialVelocity);
  }
}

void BalisticProjectile::OnEnable() {
  Launch();
}

void BalisticProjectile::Update() {
  time += engine::Time::deltaTime;
  glm::vec3 now = transform()->position();
  std::uint32_t mask =
      _isCampaignSniperMode
          ? Without({Constants::IgnoreRaycastLayer, 15, Constants::PlayerLayer, 21, _ignoreLayer})
          : Without({Constants::IgnoreRaycastLayer, 15, Constants::PlayerLayer, 21,
                     Constants::SnapLayer});
  engine::RaycastHit hit;
  if (engine::Physics::Linecast(lastPosition, now, hit, mask)) {
    bool stop = true;
    if (!_isCampaignSniperMode) {
      if (weapon) weapon->ApplyHit(hit, gameObject());
    } else {
      HandleSniperContact(hit, stop);
    }
    // When the bullet flies on, the next test starts at the contact, so the rest of this frame's
    // stretch is still covered.
    lastPosition = hit.point;
    if (stop) {
      gameObject()->SetActive(false);
      return;
    }
  } else {
    lastPosition = now;
  }
  if (time > livingTime) gameObject()->SetActive(false);
}

void BalisticProjectile::HandleSniperContact(const engine::RaycastHit& hit, bool& stop) {
  const std::string& tag = hit.tag();
  engine::GameObject* other = hit.gameObject();
  if (tag == Constants::OpponentsBodyForSnap || tag == Constants::OpponentsHeadForSnap) {
    // From the next frame the snap layer is masked out; otherwise the bullet would keep meeting
    // the same zone instead of reaching the body inside it.
    _ignoreLayer = Constants::SnapLayer;
    _isSniperBulletMissingTarget = true;
    _missedPlayerForSniper =
        other ? other->GetComponentInParent<SniperLevelBotsManager>() : nullptr;
    stop = false;
    return;
  }
  if (tag == Constants::OpponentsTag || tag == Constants::OpponentsHead) {
    _isSniperBulletMissingTarget = false;
    if (weapon) weapon->ApplyHit(hit, gameObject());
    if (auto* blood = engine::FindObjectOfType<BloodSplatMaker>())
      blood->EmitBloodRb(hit.point, -hit.normal);
  } else if (tag == Constants::Explosive) {
    if (weapon) weapon->ApplyHit(hit, gameObject());
  }
}

void BalisticProjectile::OnDisable() {
  time = 0.f;
  if (auto* body = GetComponent<engine::Rigidbody>()) body->SetVelocity(glm::vec3(0.f));
  transform()->SetPosition(glm::vec3(0.f));
  // The flag survives only if the bullet entered a snap zone and never touched a body or head
  // afterwards. It is cleared below so that one flight reports at most one miss.
  if (_isSniperBulletMissingTarget && _missedPlayerForSniper)
    _missedPlayerForSniper->BulletMissed();
  _isSniperBulletMissingTarget = false;
}

}  // namespace Ostrel
