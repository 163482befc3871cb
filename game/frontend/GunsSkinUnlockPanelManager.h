#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/presentation/AudioClip.h"
#include "engine/presentation/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/RewardCallbackData.h"

class GunUpgraderAfterGameFinished;
class UnlockPanelGun;

// The "SkinUnlock" scene's offer: one skin of one of the three guns for a rewarded video,
// preferring the gun in use, then on to "GameStarter".
class GunsSkinUnlockPanelManager : public engine::Component {
 public:
  static constexpr float kLeaveWait = 3.f;
  static constexpr float kNoVideoWait = 2.f;

  static engine::Ref<GunsSkinUnlockPanelManager> Instance;
  static GunsSkinUnlockPanelManager* GetInstance();

  engine::Ref<UnlockPanelGun> ScarGunSkinUnlocker, AR15GunSkinUnlocker, SniperGunSkinUnlocker;
  engine::Ref<GunUpgraderAfterGameFinished> ScarGunUpgrade, AR15GunUpgrade, SniperGunUpgrade;
  engine::Ref<engine::GameObject> ThisUnlockPanel, SkinPanel, UpgradePanel, NoInternetPanel;
  engine::Ref<UnlockPanelGun> _currentSkinPanel;
  engine::Ref<GunUpgraderAfterGameFinished> _currentGunUpgradePanel;
  bool _scarskin1 = false, _scarskin2 = false, _ar15skin1 = false, _ar15skin2 = false,
       _sniperskin1 = false, _sniperskin2 = false;
  bool _scarUpgraded = false, _ar15Upgraded = false, _sniperUpgraded = false;
  bool _isSkinTurn = true;
  engine::Ref<engine::Text> SuccessfulText, SkinHeaderText, UpgradeHeaderText;
  engine::Ref<engine::Button> OkayButton, SkinNotNowButton, SkinUnlockButton;
  engine::Ref<engine::Text> SkinText, DescriptionText;
  engine::Ref<engine::AudioSource> _thisAudiosource;
  std::shared_ptr<engine::AudioClip> EarnedClip;
  const std::string _topScarSkin = "topscarskin", _topAR15skin = "topar15skin",
                    _topSniperSkin = "topsniperskin";

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The first press of either disables both: one way out only.
  void UnlockNowPressed();
  void NotNowPressed();
  // Each pays once per request.
  void SkinUnlockPressed(Zelkora::AdManager::RewardCallbackData data);
  void GunUpgradePressed(Zelkora::AdManager::RewardCallbackData data);

  bool ShowSkinPanel(int i);
  bool ShowGunUpgradePanel(int i);
  void ShowScarGun();
  void ShowAr15Gun();
  void ShowSniperGun();
  void SetCurrentGunUpgradePanel(GunUpgraderAfterGameFinished* panel);
  void OkayPressedAfterAdViewed();

  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine ShowUnlockPanel();
  engine::Coroutine LoadMainScene();
  void ShowGun(const engine::Ref<UnlockPanelGun>& gun);
  // Picks among the three guns by the table of the gun in use; -1 for none.
  static int Choose(int gunInUse, const bool done[3], bool draw);
  void Leave(std::string_view scene);
  void DisableChoices();

  bool _awaitingReward = false;
  bool _chosen = false;
  bool _left = false;
};
