#include "frontend/WalletTexts.h"

#include <string>

#include "core/RemoteValueFetch.h"

void ShowLedgerWallet(const engine::Ref<engine::Text>& cash,
                      const engine::Ref<engine::Text>& gold) {
  // Written only on change: the panels call this every frame.
  if (cash) {
    std::string v = std::to_string(RemoteValueFetch::TotalCash);
    if (cash->text != v) cash->text = std::move(v);
  }
  if (gold) {
    std::string v = std::to_string(RemoteValueFetch::TotalGold);
    if (gold->text != v) gold->text = std::move(v);
  }
}
