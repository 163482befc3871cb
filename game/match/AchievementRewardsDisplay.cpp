/*
 * Fills a summary of doubled cash and gold, skipping unset texts.
 */
#include "match/AchievementRewardsDisplay.h"

#include <string>

#include "engine/ui/Text.h"
#include "match/AchievementPanelControler.h"

void AchievementRewardsDisplay::ShowTotalRewards(int cash, int gold) {
  Cash = cash;
  Gold = gold;
  if (CashEarnings) CashEarnings->text = std::to_string(cash) + " X 2";
  if (GoldEarnings) GoldEarnings->text = std::to_string(gold) + " X 2";
  // Doubling goes through the rewards panel's AddToBalance, so both show the same figure and a
  // large amount stops at 2147483647.
  if (TotalCash)
    TotalCash->text = std::to_string(AchievementPanelControler::AddToBalance(cash, cash));
  if (TotalGolds)
    TotalGolds->text = std::to_string(AchievementPanelControler::AddToBalance(gold, gold));
}
