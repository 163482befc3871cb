/*
 * Declares the scene references, timings and state behind a gun's upgrade offer. Start fills the
 * state from preferences, the reward call checks it, and the slider coroutine moves the displayed
 * step forward.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/presentation/Material.h"
#include "engine/presentation/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frontend/ArsenalGunKeys.h"

// One gun's one-step upgrade offer after a campaign level, for a rewarded video.
class GunUpgraderAfterGameFinished : public engine::Component {
 public:
  // The number is passed to ArsenalGunKeys::For to pick the gun's keys, so the values must keep
  // matching that lookup.
  enum class GunType { Scar = 0, AR15 = 1, Sniper = 2 };

  // Seconds, in the order UpdateSliders spends them; together about 5.2 from the reward to the
  // scene change.
  static constexpr float kShineWait = 0.1f;
  static constexpr float kClipWait = 1.f;
  // UpdateSliders uses the elapsed time directly as the blend fraction, which is right only while
  // this is 1.
  static constexpr float kRun = 1.f;
  static constexpr float kFillWait = 0.5f;
  static constexpr float kSuccessWait = 1.1f;
  static constexpr float kLeaveWait = 1.5f;

  GunType ThisGunType = GunType::Scar;
  // Stats as read in Start; an upgrade changes the stored values, not these.
  int _myFireRate = 0, _myImpact = 0, _myMagazineCapacity = 0;
  engine::Ref<engine::Slider> ImpactSlider, FireRateSlider, MagazineCapacitySlider;
  engine::Ref<engine::Image> ImpactUpdateFillImage, MagazineCapacityupdateFillImage,
      FireRateUpdateFillImage;
  engine::Ref<engine::Renderer> ThisGunsMeshRenderer, MagazineMeshRenderer;
  std::shared_ptr<engine::Material> Material0, Material1, Material2;
  std::shared_ptr<engine::Material> MagazineMaterial0, MagazineMaterial1, MagazineMaterial2;
  // The step on display: taken from _step in Start and raised once the sliders have run, while
  // _step keeps its value.
  int UpdatedStepValue = 0;
  int _fireRateIncrement = 0, _magazineCapacityIncrement = 0, _impactIncrement = 0;
  engine::Ref<engine::Text> ImpactText, FireRateText, MagazineCapacityText;
  engine::Ref<engine::Text> IncreasedImpactText, IncreasedFirerateText,
      IncreasedMagazineCapacityText;
  engine::Ref<engine::GameObject> NoInternetConnectionPanel, ThisPanel, UpgradeButton, NotNowButton,
      UpgradedShineImage;
  engine::Ref<engine::Text> UpgradeRequestText;

  void Start() override;

  void ShowThisPanel();
  // The upgrade button: always through a rewarded video.
  void UpdateFeaturesPressed();
  // Upgrades one step; nothing off the steps 0 to 2 or once this visit's upgrade is made.
  void AdViewedForUpdateFeatures();
  // Besides changing the materials, stores the skin as the current one and marks skin 1 or 2
  // unlocked.
  void ApplySkin(int num);
  void SetSkin(int num);
  bool IsFullyUpgraded() const { return UpdatedStepValue == 3; }
  // The stored step, kNoStep when the fire rate is on none.
  int step() const { return _step; }

  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine UpdateSliders();
  engine::Coroutine ShowNoInternetPanel();
  void SetPercent(int percent);

  ArsenalGunKeys _keys;
  bool _hasKeys = false;
  // Set by the first accepted reward and never cleared, which limits this object to one upgrade.
  bool _upgraded = false;
  int _step = ArsenalGunKeys::kNoStep;
  engine::CoroutineHandle _notice;
};
