#pragma once

#include "engine/ui/Text.h"
#include "engine/core/Object.h"

// The ledger's cash and gold as plain whole numbers, as the pre-match panels show them.
void ShowLedgerWallet(const engine::Ref<engine::Text>& cash, const engine::Ref<engine::Text>& gold);
