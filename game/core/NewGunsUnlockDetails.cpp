#include "core/NewGunsUnlockDetails.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<NewGunsUnlockDetails> NewGunsUnlockDetails::Instance;
int NewGunsUnlockDetails::CurrentUsingRifleIndex = 0;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  NewGunsUnlockDetails::Instance = nullptr;
  NewGunsUnlockDetails::CurrentUsingRifleIndex = 0;
});
}

NewGunsUnlockDetails* NewGunsUnlockDetails::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<NewGunsUnlockDetails>();
  return Instance.get();
}

const GunTemplate* NewGunsUnlockDetails::GetCurrentUsingRifle() const {
  if (CurrentUsingRifleIndex < 0 || CurrentUsingRifleIndex >= static_cast<int>(AllGuns.size()))
    return nullptr;
  return &AllGuns[static_cast<std::size_t>(CurrentUsingRifleIndex)];
}
