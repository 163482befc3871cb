#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "services/RewardCallbackData.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The pre-match low-ammunition panel: magazines for cash or a rewarded video, and the fight
// once the gun in use holds enough bullets.
class LowAmmoWarningManagerGamestarter : public engine::Component {
 public:
  static constexpr float kCountSeconds = 1.5f;

  engine::Ref<engine::GameObject> MapSelection4Vs4, LevelSelectionPanel, LevelSelectionCanvas;
  engine::Ref<engine::GameObject> BuyAmmoWithAdButton, BuyAmmoWithCashButton, FightButton;
  engine::Ref<engine::GameObject> AdNotReadyDisplay;
  engine::Ref<engine::Text> TotalCash, TotalGold, TotalBullets;
  engine::Ref<engine::Image> GunImage;
  std::string ScarGun, AR15Gun, SniperGun;
  int _totalBullets = 0;
  bool _toUpdateText = true;

  void OnEnable() override;
  void Update() override;
  void FightPressed();
  void ClosePressed();
  void BuyAmmoWithCashPressed();
  // The ad button: a rewarded video for ammunition, or the no-video notice.
  void BuyAmmoWithAdPressed();
  void AdViewedForAmmo(Zelkora::AdManager::RewardCallbackData data);
  engine::Coroutine UpdateText(int StartText, int EndText, bool _toincrease,
                               engine::Ref<engine::Text> _textToDisplay);

  // The total ammunition of a gun id (loose bullets plus full magazines); 0 for another id.
  static int TotalAmmunition(int gunIndex);

  const engine::MethodTable* Methods() const override;

 private:
  void Refresh();
  // The cash price of the magazines this panel sells for the gun in use; -1 for no such gun.
  static int MagazinesPrice();
};
