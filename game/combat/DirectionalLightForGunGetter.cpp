/*
 * Awake registers the component as Instance, so a Start that runs later can read it directly.
 * GetInstance searches the scene, but only while Instance is empty.
 */
#include "combat/DirectionalLightForGunGetter.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<DirectionalLightForGunGetter> DirectionalLightForGunGetter::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { DirectionalLightForGunGetter::Instance = nullptr; });
}  // namespace

DirectionalLightForGunGetter* DirectionalLightForGunGetter::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<DirectionalLightForGunGetter>();
  return Instance.get();
}

void DirectionalLightForGunGetter::Awake() {
  Instance = this;
}
