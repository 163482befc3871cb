#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// The ledger's cash and gold as plain whole numbers, as the pre-match panels show them.
void ShowLedgerWallet(const engine::Ref<engine::Text>& cash, const engine::Ref<engine::Text>& gold);
