#include "combat/AutoShootManager.h"

#include "engine/core/ProcessStatics.h"

bool AutoShootManager::ToShoot = false;
bool AutoShootManager::AutoShootMode = false;

namespace {
const bool registered = engine::ProcessStatics::Register([] {
  AutoShootManager::ToShoot = false;
  AutoShootManager::AutoShootMode = false;
});
}  // namespace
