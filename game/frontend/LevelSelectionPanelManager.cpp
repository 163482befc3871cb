#include "frontend/LevelSelectionPanelManager.h"

#include "engine/core/ProcessStatics.h"

bool LevelSelectionPanelManager::IsVeryFirstGame = false;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { LevelSelectionPanelManager::IsVeryFirstGame = false; });
}
