/*
 * Holds the notice's shared instance and exposes SetParentFalse by name through the method table,
 * so that the notice can be hidden by a call that knows only the method's name.
 */
#include "match/CashAndGoldEarnedDisplayGameplay.h"

#include "engine/core/MethodTable.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"

engine::Ref<CashAndGoldEarnedDisplayGameplay> CashAndGoldEarnedDisplayGameplay::Instance;

namespace {
// The constant exists for its initializer, which registers the reset of Instance.
const bool registered =
    engine::ProcessStatics::Register([] { CashAndGoldEarnedDisplayGameplay::Instance = nullptr; });
}  // namespace

CashAndGoldEarnedDisplayGameplay* CashAndGoldEarnedDisplayGameplay::GetInstance() {
  return engine::CachedInstance(Instance);
}

const engine::MethodTable* CashAndGoldEarnedDisplayGameplay::Methods() const {
  static const engine::MethodTable table = engine::MethodTable().Add(
      "SetParentFalse", &CashAndGoldEarnedDisplayGameplay::SetParentFalse);
  return &table;
}
