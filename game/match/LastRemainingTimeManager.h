#pragma once

#include "engine/core/Component.h"

// The large figure of the last seconds; its "LastRemainingScaling" animation refreshes it.
class LastRemainingTimeManager : public engine::Component {
 public:
  void UpdateTimeText();
  const engine::MethodTable* Methods() const override;
};
