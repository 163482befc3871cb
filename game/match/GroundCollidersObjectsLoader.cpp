/*
 * Fills a zone's collider list by watching stay events during a timed window, then arms the
 * GroundCollider on the same object and disables itself.
 */
#include "match/GroundCollidersObjectsLoader.h"

#include <algorithm>

#include "engine/Engine.h"
#include "match/GroundCollider.h"

bool GroundCollidersObjectsLoader::Set = false;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { GroundCollidersObjectsLoader::Set = false; });

constexpr float kLoadSeconds = 5.f;
}  // namespace

void GroundCollidersObjectsLoader::Start() {
  if (Set) {
    SetEnabled(false);
    return;
  }
  loading_ = true;
  StartCoroutine(Load());
}

void GroundCollidersObjectsLoader::OnTriggerStay(engine::Collider* other) {
  if (!loading_ || !enabled() || !other) return;
  if (other->CompareTag("playerarea") || other->CompareTag("Player")) return;
  // Stay events can repeat for one collider; this keeps it in the lists once.
  const bool taken = std::any_of(AllObjects.begin(), AllObjects.end(),
                                 [other](const auto& c) { return c == other; });
  if (taken) return;
  AllObjects.emplace_back(other);
  ObjectsInThisArea1.emplace_back(other);
  other->SetEnabled(false);
}

engine::Coroutine GroundCollidersObjectsLoader::Load() {
  co_await engine::WaitForSeconds{kLoadSeconds};
  loading_ = false;
  // Raised at the end of the window, so zones that start together can each load.
  Set = true;
  if (auto* zone = GetComponent<GroundCollider>()) {
    zone->SetEnabled(true);
    zone->ObjectsInThisArea = ObjectsInThisArea1;
    // A player already inside sends no new enter event, so the zone must look once.
    zone->StartIt = true;
  }
  SetEnabled(false);
}
