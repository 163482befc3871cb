#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/Rewards.h"

// The ad-packages panel's result panels: what a package gave, or that no video was ready.
class AdsCallbackPanelManager : public engine::Component {
 public:
  static engine::Ref<AdsCallbackPanelManager> _instance;
  static AdsCallbackPanelManager* GetInstance();

  engine::Ref<engine::GameObject> RewardEarnedPanel;
  engine::Ref<engine::Image> CombiPackage1Image, CombiPackage1GunImage, CombiPackage2Image,
      CombiPackage2GunImage;
  engine::Ref<engine::Text> Combi1Text, Combi2Text;
  engine::Ref<engine::Button> OkRewardEarnedButton;
  // Sprite names.
  std::string Bullet, Helmet, Kelvar, Gold, Cash, Grenade, Sniper, AR15, Scar;
  engine::Ref<engine::GameObject> AdsNotAvailablePanel;
  engine::Ref<engine::Button> ButtonOkAdsNotAvailable;

  void Start() override;
  void OnDestroy() override;

  // Shows the panel with slot 0 from the first reward and slot 1 from the second.
  void DisplayRewardEarnedPanel(const std::vector<Rewards>& rewardList);
  void DisplayAdsNotAvailablePanel();
  // Slot 0 or 1; another index changes nothing.
  void DisplayCombiPackage(int index, Rewards::RewardType type, int amount, int GunId);
};
