#include "combat/CameraShakeScriptTorvik.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<CameraShakeScriptTorvik> CameraShakeScriptTorvik::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { CameraShakeScriptTorvik::Instance = nullptr; });
}  // namespace

CameraShakeScriptTorvik* CameraShakeScriptTorvik::GetInstance() {
  return engine::CachedInstance(Instance);
}
