#include "match/VoiceOverManager.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<VoiceOverManager> VoiceOverManager::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { VoiceOverManager::Instance = nullptr; });
}  // namespace

VoiceOverManager* VoiceOverManager::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<VoiceOverManager>();
  return Instance.get();
}

engine::Coroutine VoiceOverManager::PlayYouMayRunOutOfTime() {
  ++YouMayRunOutOfTimeStarts;
  co_return;
}
