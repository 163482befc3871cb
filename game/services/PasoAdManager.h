#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/RewardCallbackData.h"
#include "services/Rewards.h"

class AdsPackagesManagerMainMenu;

// The menu's one special package, with a panel of its own.
class PasoAdManager : public engine::Component {
 public:
  engine::Ref<engine::Button> PasoButton;
  engine::Ref<engine::GameObject> AdNotAvailablePasoPanel;
  engine::Ref<engine::Button> OkAdNotAvailablePasoPanelButton;
  engine::Ref<engine::GameObject> MainPasoPanel;
  // The package whose two rewards this panel grants.
  engine::Ref<AdsPackagesManagerMainMenu> _ourPackage;
  engine::Ref<engine::GameObject> RewardEarnedPanel;
  engine::Ref<engine::Button> OkRewardEarnedButton;
  // The panel's watch button (asks for the video).
  engine::Ref<engine::Button> WatchVideoButton;
  std::string Bullet, Helmet, Kelvar, Gold, Cash, Grenade, Sniper, AR15, Scar;
  engine::Ref<engine::Image> CombiPackage1Image, CombiPackage1GunImage, CombiPackage2Image,
      CombiPackage2GunImage;
  engine::Ref<engine::Text> Combi1Text, Combi2Text;

  void Start() override;

  // A video when one is ready, else the panel's not-available note.
  void WatchVideoPressed();
  // Pays once per request.
  void PasoRewardCallback(Zelkora::AdManager::RewardCallbackData data);
  static void UpdateAfterReward(const Rewards& reward);
  void DisplayCombiPackage(int index, Rewards::RewardType type, int amount, int GunId);

  const engine::MethodTable* Methods() const override;

 private:
  bool _awaitingReward = false;
};
