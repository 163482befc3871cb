#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class CampaignModeMapDetails;
class FourVs4MapSelectionPanelManager;

// Unlocks one locked map now: for cash, for gold, or free once the player has won enough.
class UnlockMapNowPanelCampaignMode : public engine::Component {
 public:
  enum class GameType { FourVsFour = 0, Campaign = 1 };

  std::string MapToUnlock;
  int MapCashPrice = 0, MapGoldPrice = 0;
  GameType ThisGameType = GameType::FourVsFour;
  engine::Ref<engine::Button> BuyWithCashButton, BuyWithGoldButton, UnlockWithWinsButton;
  engine::Ref<CampaignModeMapDetails> WinterMapDetails, ScifiMapDetails;
  engine::Ref<FourVs4MapSelectionPanelManager> FourVsfourMapSelection;
  engine::Ref<engine::Text> CashVal, GoldVal, WinsNeeded;

  void Update() override;
  void UnlockWithCashPressed();
  void UnlockWithGoldPressed();
  void UnlockWithWinsPressed();
  void ClosePressed();

  const engine::MethodTable* Methods() const override;

 private:
  bool IsWinter() const;
  bool IsKnownMap() const;
  int WinsNeededToUnlock() const;
  // Stores the unlock, shows the card unlocked and, when asked, selects the map.
  void Unlock(bool selectMap);
};
