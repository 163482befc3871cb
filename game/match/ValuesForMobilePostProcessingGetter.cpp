/*
 * Publishes one scene component as Instance, with a scene search in GetInstance for calls that
 * come before Awake, and keeps its camera switched off.
 */
#include "match/ValuesForMobilePostProcessingGetter.h"

#include "engine/Engine.h"

engine::Ref<ValuesForMobilePostProcessingGetter> ValuesForMobilePostProcessingGetter::Instance;

namespace {
const bool registered = engine::ProcessStatics::Register(
    [] { ValuesForMobilePostProcessingGetter::Instance = nullptr; });
}

ValuesForMobilePostProcessingGetter* ValuesForMobilePostProcessingGetter::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<ValuesForMobilePostProcessingGetter>();
  return Instance.get();
}

void ValuesForMobilePostProcessingGetter::Awake() {
  Instance = this;
}

void ValuesForMobilePostProcessingGetter::Start() {
  if (ThisCamera) ThisCamera->SetEnabled(false);
}

void ValuesForMobilePostProcessingGetter::OnDestroy() {
  // Cleared only by its current owner, so a replacement that has already run Awake stays
  // registered.
  if (Instance == this) Instance = nullptr;
}
