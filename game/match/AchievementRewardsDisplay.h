#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}  // namespace engine

// A doubled-rewards summary; nothing in the game shows it.
class AchievementRewardsDisplay : public engine::Component {
 public:
  engine::Ref<engine::Text> GoldEarnings, TotalGolds, CashEarnings, TotalCash;
  int Gold = 0;
  int Cash = 0;

  void ShowTotalRewards(int cash, int gold);
};
