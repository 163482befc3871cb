#include "combat/ShootingScript.h"

#include "engine/core/ProcessStatics.h"

bool ShootingScript::ToShoot = false;

namespace {
const bool registered = engine::ProcessStatics::Register([] { ShootingScript::ToShoot = false; });
}  // namespace
