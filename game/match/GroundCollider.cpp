/*
 * Entered and Exited make repeated trigger events harmless, so the list is switched once per
 * crossing. StartIt lets one stay event do the work of an enter event for a player already inside.
 */
#include "match/GroundCollider.h"

namespace {
constexpr const char* kPlayerArea = "playerarea";
}

void GroundCollider::SwitchColliders(bool on) {
  for (auto& collider : ObjectsInThisArea)
    if (collider) collider->SetEnabled(on);
}

void GroundCollider::OnTriggerEnter(engine::Collider* other) {
  if (!enabled() || !other || !other->CompareTag(kPlayerArea) || Entered) return;
  SwitchColliders(true);
  Entered = true;
  Exited = false;
}

void GroundCollider::OnTriggerStay(engine::Collider* other) {
  if (!enabled() || !StartIt || !other || !other->CompareTag(kPlayerArea)) return;
  // Cleared after the tag test, so other colliders don't use up the check.
  StartIt = false;
  SwitchColliders(true);
  Entered = true;
  Exited = false;
}

void GroundCollider::OnTriggerExit(engine::Collider* other) {
  if (!enabled() || !other || !other->CompareTag(kPlayerArea) || Exited) return;
  SwitchColliders(false);
  Exited = true;
  Entered = false;
}
