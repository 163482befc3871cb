#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The cash and gold earned notice.
class CashAndGoldEarnedDisplayGameplay : public engine::Component {
 public:
  static engine::Ref<CashAndGoldEarnedDisplayGameplay> Instance;
  static CashAndGoldEarnedDisplayGameplay* GetInstance();

  void ShowCashandGold(int /*cash*/, int /*gold*/) {}
};
