#pragma once

#include "engine/core/Component.h"

// Reloads the ledger from the saved records each time the arsenal opens, before its panels read
// it.
class ArsenalPanelOnEnabledMainMenu : public engine::Component {
 public:
  static constexpr int kExecutionOrder = -50;

  void OnEnable() override;
};
