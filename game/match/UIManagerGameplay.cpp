#include "match/UIManagerGameplay.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<UIManagerGameplay> UIManagerGameplay::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { UIManagerGameplay::Instance = nullptr; });
}  // namespace

UIManagerGameplay* UIManagerGameplay::GetInstance() {
  if (!Instance) Instance = engine::FindObjectOfType<UIManagerGameplay>();
  return Instance.get();
}
