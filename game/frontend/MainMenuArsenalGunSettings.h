#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frontend/ArsenalGunKeys.h"
#include "services/RewardCallbackData.h"

class GunsSkinImageLerper;

// One panel of the menu's three-gun arsenal: a gun's stored stats, its three upgrade steps and
// three skins, or one item for sale.
class MainMenuArsenalGunSettings : public engine::Component {
 public:
  enum class GunType { Scar = 0, AR15 = 1, Sniper = 2, Kelvar = 3, Helmet = 4, Grenade = 5 };

  static constexpr float kGlowSeconds = 1.15f;
  static constexpr float kNoticeSeconds = 2.f;
  static constexpr float kSliderWait = 0.2f;
  static constexpr float kSliderRun = 1.f;
  static constexpr float kFillWait = 0.5f;
  static constexpr float kBuySoundVolume = 0.065f;
  static constexpr float kVideoSoundVolume = 0.03f;

  int _myFireRate = 0, _myImpact = 0, _myMagazineCapacity = 0;
  engine::Ref<engine::Slider> ImpactSlider, FireRateSlider, MagazineCapacitySlider;
  engine::Ref<engine::Image> ImpactUpdateFillImage, MagazineCapacityupdateFillImage,
      FireRateUpdateFillImage;
  GunType ThisGunType = GunType::Scar;
  int _updatedStepValue = ArsenalGunKeys::kNoStep;
  int FireRateIncrement = 0, MagazineCapacityIncrement = 0, ImpactIncrement = 0;
  engine::Ref<engine::Text> ImpactText, FireRateText, MagazineCapacityText;
  engine::Ref<engine::GameObject> Skin1LockImage, Skin2LockImage;
  engine::Ref<engine::GameObject> UsingSkin1Image, UsingSkin2Image, UsingSkin3Image;
  int _AdViewedForSkinNum = 0;
  bool _isSkin1Unlocked = false, _isSkin2Unlocked = false;
  engine::Ref<engine::GameObject> NoInternetConnectionPanel;
  engine::Ref<engine::Text> TotalNumbersOfThisItemText;
  engine::Ref<engine::GameObject> GlowAnimation;
  engine::Ref<GunsSkinImageLerper> _thisImageLerper;
  engine::Ref<engine::Text> UpgradeCashValueText, UpgradeGoldValueText;
  int _currentUpgradeCashValue = 0, _currentUpgradeGoldValue = 0;
  engine::Ref<engine::Button> UpdateWithCashButton, UpdateWithGoldButton;
  // The upgrade-for-a-video button; hidden with the other two.
  engine::Ref<engine::GameObject> UpdateWithVideoButton;

  void OnEnable() override;
  void Start() override;
  void Update() override;

  // Buttons.
  void SetSkin(int num);
  void UpdateFeaturesPressed();
  // Each tests the balance at the press; the upgrade and the balance are saved at once.
  void UpdateWithCashPressed();
  void UpdateWithGoldPressed();
  void UpgradeWithCash() {}
  void UpgradeWithGold() {}
  void BuyWeapon();

  // Reward callbacks; each pays once per request, and only when earned.
  void AdViewedForSkin(Zelkora::AdManager::RewardCallbackData data);
  void AdViewedForUpdateFeatures(Zelkora::AdManager::RewardCallbackData data);
  void BuyGrenadeWithAd(Zelkora::AdManager::RewardCallbackData data);
  void BuyKelvarWithAd(Zelkora::AdManager::RewardCallbackData data);
  void BuyHelmetWithAd(Zelkora::AdManager::RewardCallbackData data);

  void ApplySkin(int num);
  // False (nothing changes) off the steps 0 to 2, once this visit's upgrade is made, or for an
  // item panel. With a `balance`, `price` is taken from it in the same save: the stats reach the
  // disk before the balance.
  bool UpgradeTheGun(int* balance = nullptr, int price = 0);
  bool IsGun() const { return static_cast<int>(ThisGunType) <= 2; }
  // The item's count in the ledger (armour, helmet, grenade); 0 for a gun.
  int ItemCount() const;

  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine ShowNoInternetPanel();
  engine::Coroutine ShowGlowAnim();
  engine::Coroutine UpdateSliders();
  void StartNotice();
  void ReadSkinFlags();
  void ShowLocks();
  void SetUpgradeButtons(bool shown);
  void SetStepView(int step);
  void SetPercent(int percent);
  // Stores the gun in use in the ledger and the saved inventory at once.
  void MakeGunInUse();
  void PayForUpgrade(bool cash);
  void GrantItemForVideo(Zelkora::AdManager::RewardCallbackData data, GunType item);
  void PlayReward(float volume);

  ArsenalGunKeys _keys;
  bool _hasKeys = false;
  bool _upgradedThisVisit = false;
  bool _awaitingReward = false;
  engine::CoroutineHandle _notice;
};
