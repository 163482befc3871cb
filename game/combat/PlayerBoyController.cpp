#include "combat/PlayerBoyController.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<PlayerBoyController> PlayerBoyController::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { PlayerBoyController::Instance = nullptr; });
}  // namespace

PlayerBoyController* PlayerBoyController::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<PlayerBoyController>();
  return Instance.get();
}
