#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The team match's panel before the fight: the chosen map, then the ammunition test.
class CampaignModeWeaponSelectionPanelManager : public engine::Component {
 public:
  engine::Ref<engine::Image> MapImage;
  engine::Ref<engine::Text> MapName;
  std::string IndustrialMapSpriteBW, DirtMapSpriteBW, WinterMapSpriteBW, SciFiMapSpriteBW;
  engine::Ref<engine::GameObject> LowAmmoWarningPanel, FourVsFourMapSelection,
      CampaignModeEpisodeSelectionPanel;
  engine::Ref<engine::Text> TotalCash, TotalGold;

  void OnEnable() override;
  void Update() override;
  void FourVsFourFightButtonPressed();
  void BackButtonPressed();

  // The name a map is shown under; empty for an unknown map.
  static const char* DisplayName(const std::string& map);

  const engine::MethodTable* Methods() const override;
};
