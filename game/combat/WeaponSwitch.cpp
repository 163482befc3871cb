#include "combat/WeaponSwitch.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<WeaponSwitch> WeaponSwitch::Instance;

namespace {
const bool registered = engine::ProcessStatics::Register([] { WeaponSwitch::Instance = nullptr; });
}  // namespace

WeaponSwitch* WeaponSwitch::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<WeaponSwitch>();
  return Instance.get();
}
