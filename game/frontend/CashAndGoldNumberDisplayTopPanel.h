#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

// The top panel's wallet: the ledger's cash and gold as whole numbers, each physics step.
class CashAndGoldNumberDisplayTopPanel : public engine::Component {
 public:
  engine::Ref<engine::Text> CashTest, GoldText;

  void FixedUpdate() override;
};
