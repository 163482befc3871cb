/*
 * Shows or hides map features by how many matches have been started. Start switches off the drums'
 * arrow pointers; SetObjectsTrueOrFalse runs a coroutine that finds the pickup and drum objects at
 * the end of the frame and sets them.
 */
#include "match/FeaturesAccordingToLevel.h"

#include "engine/Engine.h"
#include "engine/core/Runtime.h"
#include "match/DrumObjectsGetter.h"
#include "match/HealthObjectsGetter.h"

engine::Ref<FeaturesAccordingToLevel> FeaturesAccordingToLevel::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { FeaturesAccordingToLevel::Instance = nullptr; });
}  // namespace

FeaturesAccordingToLevel* FeaturesAccordingToLevel::GetInstance() {
  return engine::CachedInstance(Instance);
}

void FeaturesAccordingToLevel::Start() {
  Instance = this;
  if (auto* drums = DrumObjectsGetter::GetInstance())
    for (auto& pointer : drums->ArrowPointers)
      if (pointer) pointer->SetActive(false);
}

void FeaturesAccordingToLevel::SetObjectsTrueOrFalse(int matchesStarted) {
  StartCoroutine(ObjectsTrueOrFalse(matchesStarted));
}

engine::Coroutine FeaturesAccordingToLevel::ObjectsTrueOrFalse(int matchesStarted) {
  co_await engine::WaitForEndOfFrame{};
  // When a getter is not found, the reference already held is used instead.
  if (auto* kits = HealthObjectsGetter::GetInstance()) HealthObjects = kits->gameObject();
  if (auto* drums = DrumObjectsGetter::GetInstance()) DrumsToExplode = drums->gameObject();
  if (HealthObjects) HealthObjects->SetActive(false);
  if (DrumsToExplode) DrumsToExplode->SetActive(false);
  // Both were just hidden, so the count alone decides: 0 leaves both hidden, 1 shows the drums, 2
  // or more shows the pickups too.
  if (DrumsToExplode && matchesStarted > 0) DrumsToExplode->SetActive(true);
  if (HealthObjects && matchesStarted > 1) HealthObjects->SetActive(true);
}
