/*
 * Declares the mode panel's scene references and its button handlers, which share the private
 * Select so that the stored mode and the highlights change together.
 */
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

// The mode panel: campaign or team match, then on to that mode's panel.
class OnlineAndOfflineModeSelection : public engine::Component {
 public:
  engine::Ref<engine::GameObject> OnlineGameModePanel, FourVsFourPanel, CampaignPanel,
      LoadingAfterBackPressed, OfflineGameModePanel, OfflineOrOnlineModeSelectionPanel;
  // Select activates one of the first two and always turns OfflineBorder off.
  engine::Ref<engine::GameObject> CampaignBorder, FourVs4Border, OfflineBorder;
  engine::Ref<engine::Image> CampaignButtonBG, FourVs4ModeBG, OfflineModeButtonBG;
  // Sprite names: GoldBG goes to the chosen mode's button, BlackBG to the others.
  std::string GoldBG, BlackBG;
  engine::Ref<engine::Text> TotalCash, TotalGold;

  void OnEnable() override;
  void Update() override;
  void CampaignModeButtonPressed();
  void FourVsFourButtonPressed();
  void NextButtonPressed();
  void BackButtonPressed();

  const engine::MethodTable* Methods() const override;

 private:
  void Select(bool campaign);
};
