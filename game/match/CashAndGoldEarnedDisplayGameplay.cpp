#include "match/CashAndGoldEarnedDisplayGameplay.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<CashAndGoldEarnedDisplayGameplay> CashAndGoldEarnedDisplayGameplay::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { CashAndGoldEarnedDisplayGameplay::Instance = nullptr; });
}  // namespace

CashAndGoldEarnedDisplayGameplay* CashAndGoldEarnedDisplayGameplay::GetInstance() {
  return engine::CachedInstance(Instance);
}
