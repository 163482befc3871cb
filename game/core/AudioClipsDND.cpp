/*
 * Keeps the single shared click player behind GetInstance and clears the static reference through
 * a callback registered with ProcessStatics.
 */
#include "core/AudioClipsDND.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<AudioClipsDND> AudioClipsDND::Instance;

namespace {
const bool registered = engine::ProcessStatics::Register([] { AudioClipsDND::Instance = nullptr; });
}  // namespace

AudioClipsDND* AudioClipsDND::GetInstance() {
  return engine::CachedInstance(Instance);
}
