#include "combat/FPSController.h"

#include "engine/Engine.h"

engine::Ref<FPSController> FPSController::Instance;

namespace {
const bool registered = engine::ProcessStatics::Register([] { FPSController::Instance = nullptr; });
}  // namespace

FPSController* FPSController::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<FPSController>();
  return Instance.get();
}
