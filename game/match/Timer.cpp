#include "match/Timer.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<Timer> Timer::Instance;

namespace {
const bool registered = engine::ProcessStatics::Register([] { Timer::Instance = nullptr; });
}  // namespace

Timer* Timer::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<Timer>();
  return Instance.get();
}
