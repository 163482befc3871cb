#include "core/AudioManager.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<AudioManager> AudioManager::Instance;

namespace {
const bool registered = engine::ProcessStatics::Register([] { AudioManager::Instance = nullptr; });
}  // namespace

AudioManager* AudioManager::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<AudioManager>();
  return Instance.get();
}
