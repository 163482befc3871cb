#include "missions/RescueHostageThirdPersonPositions.h"

#include "engine/Engine.h"

engine::Ref<RescueHostageThirdPersonPositions> RescueHostageThirdPersonPositions::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { RescueHostageThirdPersonPositions::Instance = nullptr; });
}  // namespace

// The industrial scene carries two; the setter destroys the unused one before this is asked.
RescueHostageThirdPersonPositions* RescueHostageThirdPersonPositions::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<RescueHostageThirdPersonPositions>();
  return Instance.get();
}
