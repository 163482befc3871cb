/*
 * Keeps the first instance's object across scene loads. A later copy destroys its own object and
 * returns before it can replace Instance.
 */
#include "match/DontDestroyOnLoad.h"

#include "engine/Engine.h"

engine::Ref<DontDestroyOnLoad> DontDestroyOnLoad::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { DontDestroyOnLoad::Instance = nullptr; });
}  // namespace

void DontDestroyOnLoad::Start() {
  if (Instance && Instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(gameObject());
}
