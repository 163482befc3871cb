/*
 * Holds the campaign level number and finds the component that keeps its counters.
 */
#include "match/LevelManagerGamePlay.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<LevelManagerGamePlay> LevelManagerGamePlay::Instance;
int LevelManagerGamePlay::CurrentLevel = 0;

namespace {
// Level and instance are cleared together, so a reset leaves no old level number behind.
const bool registered = engine::ProcessStatics::Register([] {
  LevelManagerGamePlay::Instance = nullptr;
  LevelManagerGamePlay::CurrentLevel = 0;
});
}  // namespace

LevelManagerGamePlay* LevelManagerGamePlay::GetInstance() {
  if (Instance) return Instance.get();
  return engine::FindObjectOfType<LevelManagerGamePlay>();
}
