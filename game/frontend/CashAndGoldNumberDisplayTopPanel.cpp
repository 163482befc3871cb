/*
 * Leaves the drawing to ShowLedgerWallet, which the weapon selection panel also uses.
 */
#include "frontend/CashAndGoldNumberDisplayTopPanel.h"

#include "frontend/WalletTexts.h"

void CashAndGoldNumberDisplayTopPanel::FixedUpdate() {
  ShowLedgerWallet(CashTest, GoldText);
}
