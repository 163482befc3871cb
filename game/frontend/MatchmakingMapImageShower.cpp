/*
 * Compares MapPartsManager::CurrentMap with each map constant once, in Start, and activates only a
 * matching border. Unset borders are skipped, and a later change of CurrentMap is not picked up.
 */
#include "frontend/MatchmakingMapImageShower.h"

#include "core/Constants.h"
#include "engine/Engine.h"
#include "match/MapPartsManager.h"

void MatchmakingMapImageShower::Start() {
  const std::string& map = MapPartsManager::CurrentMap;
  auto show = [&map](engine::Ref<engine::GameObject>& border, std::string_view its) {
    if (border) border->SetActive(map == its);
  };
  show(IndustrialMapBorder, Constants::IndustrialMap);
  show(DirtMapBorder, Constants::DirtMap);
  show(WinterMapBorder, Constants::WinterMap);
  show(ScifiMapBorder, Constants::SciFiMap);
}
