#pragma once

#include "engine/core/Component.h"

// Passes the player's privacy choices to the ad network.
class CcpaAndGdprApplier : public engine::Component {
 public:
  // "do_not_sell" = "false" when the player permits the sale of personal data, else "true".
  void SetCcpaAgreed(bool permit);
  void SetGdprAggreed(bool permit);
};
