#include "combat/BotsShootController.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

float BotsShootController::ShootDelayTimeMin = 0.f;
float BotsShootController::ShootDelayTimeMax = 0.f;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  BotsShootController::ShootDelayTimeMin = 0.f;
  BotsShootController::ShootDelayTimeMax = 0.f;
});
}  // namespace
