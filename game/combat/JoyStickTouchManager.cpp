/*
 * Finds the touch controls on first use and keeps the reference in Instance; a search that finds
 * nothing is repeated on the next call.
 */
#include "combat/JoyStickTouchManager.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<JoyStickTouchManager> JoyStickTouchManager::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { JoyStickTouchManager::Instance = nullptr; });
}  // namespace

JoyStickTouchManager* JoyStickTouchManager::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<JoyStickTouchManager>();
  return Instance.get();
}
