#include "frontend/FourVsFourUnlockedPanel.h"

#include "engine/core/ProcessStatics.h"

bool FourVsFourUnlockedPanel::FourVs4JustUnlocked = false;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { FourVsFourUnlockedPanel::FourVs4JustUnlocked = false; });
}
