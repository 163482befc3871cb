/*
 * Drives one arsenal panel in the menu, either a gun with its stats, upgrade steps and skins, or
 * an item with its count. OnEnable resolves the preference keys that the gun paths depend on, and
 * Start then reads the stored stats, works out the current step and loads its prices. Skins are
 * stored in preferences, while the gun in use goes to the ledger and the saved purchase record. A
 * locked skin is requested through a rewarded video, and the _awaitingReward flag ties the later
 * callback to that request.
 */
#include "frontend/MainMenuArsenalGunSettings.h"

#include <string>

#include "core/FetchingAndUpdatingGamestoreMainMenu.h"
#include "core/PlayerPrefsValuesAll.h"
#include "core/RemoteValueFetch.h"
#include "engine/presentation/AudioSource.h"
#include "engine/storage/Prefs.h"
#include "frontend/GunsSkinImageLerper.h"
#include "services/RewardedOffer.h"

namespace {
// Scene references may be left unset, so these helpers skip an empty one and callers need no
// checks of their own.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
void SetSlider(const engine::Ref<engine::Slider>& slider, float value) {
  if (slider) slider->SetValue(value);
}
void SetFill(const engine::Ref<engine::Image>& image, float value) {
  if (image) image->SetFillAmount(value);
}
}  // namespace

void MainMenuArsenalGunSettings::OnEnable() {
  // The cast relies on the enum order: 0 to 2 are guns and 3 to 5 are items. The result is kept in
  // _hasKeys, which guards later reads and writes through _keys.
  _hasKeys = ArsenalGunKeys::For(static_cast<int>(ThisGunType), PlayerPrefsValuesAll::GetInstance(),
                                 _keys);
  if (IsGun()) {
    // The flags must be read before ShowLocks below, which draws the locks from them; otherwise an
    // owned skin would appear locked until Start.
    ReadSkinFlags();
    // The stored skin applied at start plays no sound.
    if (auto* audio = GetComponent<engine::AudioSource>()) audio->SetEnabled(false);
  } else if (TotalNumbersOfThisItemText) {
    TotalNumbersOfThisItemText->text = std::to_string(ItemCount());
  }
  ShowLocks();
  Show(NoInternetConnectionPanel, false);
}

void MainMenuArsenalGunSettings::Start() {
  // Starting from kNoStep means a fire rate that matches no step leaves the panel without a step
  // to upgrade from.
  _updatedStepValue = ArsenalGunKeys::kNoStep;
  _thisImageLerper = GetComponent<GunsSkinImageLerper>();
  if (IsGun() && _hasKeys) {
    _myFireRate = engine::Prefs::GetInt(_keys.fireRate, _keys.defaultFireRate);
    _myImpact = engine::Prefs::GetInt(_keys.impact, _keys.defaultImpact);
    _myMagazineCapacity =
        engine::Prefs::GetInt(_keys.magazineCapacity, _keys.defaultMagazineCapacity);
    FireRateIncrement = _keys.fireRateIncrement;
    ImpactIncrement = _keys.impactIncrement;
    MagazineCapacityIncrement = _keys.magazineCapacityIncrement;
    const int skin = engine::Prefs::GetInt(_keys.skin, 0);
    // A stored skin outside 0 to 2 falls back to skin 0, so a damaged preference still gives a
    // valid look.
    ApplySkin(skin >= 0 && skin <= 2 ? skin : 0);
    ReadSkinFlags();

    // The step is not stored; it is worked out from the fire rate. Steps below kSteps have a price
    // to load, while kSteps itself means fully upgraded, so the prices stay at 0 and the buttons
    // are hidden.
    const int step = _keys.StepOf(_myFireRate);
    if (step >= 0 && step < ArsenalGunKeys::kSteps) {
      SetStepView(step);
      _updatedStepValue = step;
      _currentUpgradeCashValue = _keys.cashPrice[step];
      _currentUpgradeGoldValue = _keys.goldPrice[step];
      if (UpgradeCashValueText)
        UpgradeCashValueText->text = std::to_string(_currentUpgradeCashValue);
      if (UpgradeGoldValueText)
        UpgradeGoldValueText->text = std::to_string(_currentUpgradeGoldValue);
    } else if (step == ArsenalGunKeys::kSteps) {
      SetStepView(step);
      _updatedStepValue = step;
      SetUpgradeButtons(false);
    }
    // Label and slider differ at step 0, with 5% beside a slider at 0.1. From step 1 on they
    // agree: 33% with 0.33, 66% with 0.66 and 100% with 1.
    if (step == 0)
      SetPercent(5);
    else if (step == 1)
      SetPercent(33);
    else if (step == 2)
      SetPercent(66);
    else if (step == 3)
      SetPercent(100);
    // Off every step there is nothing to buy: a price of 0 would upgrade for free.
    if (step == ArsenalGunKeys::kNoStep || !_keys.CanUpgradeFrom(step, _myFireRate))
      SetUpgradeButtons(false);
  }
  // This only greys the buttons out from the balance at start. PayForUpgrade tests the balance
  // again, so a stale button cannot overspend.
  if (UpdateWithCashButton)
    UpdateWithCashButton->interactable = RemoteValueFetch::TotalCash >= _currentUpgradeCashValue;
  if (UpdateWithGoldButton)
    UpdateWithGoldButton->interactable = RemoteValueFetch::TotalGold >= _currentUpgradeGoldValue;
}

void MainMenuArsenalGunSettings::Update() {
  // The count is polled each frame, so a change made to the ledger elsewhere shows without a
  // notification.
  if (!IsGun() && TotalNumbersOfThisItemText)
    TotalNumbersOfThisItemText->text = std::to_string(ItemCount());
}

int MainMenuArsenalGunSettings::ItemCount() const {
  switch (ThisGunType) {
    case GunType::Kelvar:
      return RemoteValueFetch::JackerNumber;
    case GunType::Helmet:
      return RemoteValueFetch::HelmetNumber;
    case GunType::Grenade:
      return RemoteValueFetch::GrenadesNumber;
    default:
      return 0;
  }
}

void MainMenuArsenalGunSettings::ReadSkinFlags() {
  if (!IsGun() || !_hasKeys) return;
  _isSkin1Unlocked = engine::Prefs::GetInt(_keys.skin1Unlocked, 0) == 1;
  _isSkin2Unlocked = engine::Prefs::GetInt(_keys.skin2Unlocked, 0) == 1;
}

void MainMenuArsenalGunSettings::ShowLocks() {
  Show(Skin1LockImage, !_isSkin1Unlocked);
  Show(Skin2LockImage, !_isSkin2Unlocked);
}

void MainMenuArsenalGunSettings::SetUpgradeButtons(bool shown) {
  // Hiding a price label's parent hides its button.
  for (const auto& label : {UpgradeCashValueText, UpgradeGoldValueText})
    if (label)
      if (engine::Transform* parent = label->transform()->parent())
        parent->gameObject()->SetActive(shown);
  Show(UpdateWithVideoButton, shown);
}

// The sliders show the step reached and the fill images the level the next upgrade would bring. At
// step 1 the sliders stand at 0.33 and the fills at 0.66. At step 3 the sliders are full and the
// fills are left as they are, since there is no next level.
void MainMenuArsenalGunSettings::SetStepView(int step) {
  static constexpr float kSlider[] = {0.1f, 0.33f, 0.66f, 1.f};
  static constexpr float kFill[] = {0.33f, 0.66f, 1.f};
  if (step < 0 || step > 3) return;
  for (const auto& s : {ImpactSlider, FireRateSlider, MagazineCapacitySlider})
    SetSlider(s, kSlider[step]);
  if (step < 3)
    for (const auto& f :
         {ImpactUpdateFillImage, MagazineCapacityupdateFillImage, FireRateUpdateFillImage})
      SetFill(f, kFill[step]);
}

void MainMenuArsenalGunSettings::SetPercent(int percent) {
  const std::string text = std::to_string(percent) + "%";
  for (const auto& label : {ImpactText, FireRateText, MagazineCapacityText})
    if (label) label->text = text;
}

void MainMenuArsenalGunSettings::MakeGunInUse() {
  if (!IsGun() || !_hasKeys) return;
  RemoteValueFetch::DefaultGunIndex = _keys.gunId;
  // Saved at once: a later load of the ledger would otherwise put the old gun back.
  if (auto* store = FetchingAndUpdatingGamestoreMainMenu::GetInstance()) {
    // The record already names this gun, so the write is skipped; repeated calls cost no extra
    // save.
    if (store->CurrentDefaultGunId == _keys.gunId) return;
    store->CurrentDefaultGunId = _keys.gunId;
    store->SavePurchaseRecord();
  }
}

// Applying skin 1 or 2 also unlocks it for good, so this method does not ask whether the player
// owns it. SetSkin and the reward callback must settle that first. It also makes this gun the one
// in use.
void MainMenuArsenalGunSettings::ApplySkin(int num) {
  if (num < 0 || num > 2) return;
  Show(UsingSkin1Image, num == 0);
  Show(UsingSkin2Image, num == 1);
  Show(UsingSkin3Image, num == 2);
  if (num == 1) {
    Show(Skin1LockImage, false);
    _isSkin1Unlocked = true;
  } else if (num == 2) {
    Show(Skin2LockImage, false);
    _isSkin2Unlocked = true;
  }
  if (_thisImageLerper) _thisImageLerper->ChangeSkin(num);
  // An item panel, or a gun without keys, gets the visual change but stores nothing.
  if (!IsGun() || !_hasKeys) return;
  engine::Prefs::SetInt(_keys.skin, num);
  if (num == 1) engine::Prefs::SetInt(_keys.skin1Unlocked, 1);
  if (num == 2) engine::Prefs::SetInt(_keys.skin2Unlocked, 1);
  MakeGunInUse();
}

void MainMenuArsenalGunSettings::SetSkin(int num) {
  // OnEnable switched the audio source off for the stored skin; a press by the player switches it
  // back on before the skin changes.
  if (auto* audio = GetComponent<engine::AudioSource>()) audio->SetEnabled(true);
  if (num == 0) {
    ApplySkin(0);
    return;
  }
  if (num != 1 && num != 2) return;
  // Skin 0 is free and was handled above, so just skins 1 and 2 need an unlock flag. An owned one
  // is applied at once without a video.
  if ((num == 1 && _isSkin1Unlocked) || (num == 2 && _isSkin2Unlocked)) {
    ApplySkin(num);
    return;
  }
  using Callback = Zelkora::AdManager::AdRequestHandler::RewardCallback;
  if (RequestRewardedVideo(Callback::Bind(this, &MainMenuArsenalGunSettings::AdViewedForSkin))) {
    // The skin number is kept here because the callback receives just the result. Both fields are
    // set after the request is accepted, so a refused one leaves no reward pending.
    _AdViewedForSkinNum = num;
    _awaitingReward = true;
    return;
  }
  StartNotice();
}

void MainMenuArsenalGunSettings::AdViewedForSkin(Zelkora::AdManager::RewardCallbackData data) {
  if (!_awaitingReward) return;
  // The flag is cleared before the result is examined, so an unearned video ends the request too
  // and a second callback pays nothing.
  _awaitingReward = false;
  if (data != Zelkora::AdManager::RewardCallbackData::Earned) return;
  ApplySkin(_AdViewedForSkinNum);
  MakeGunInUse();
  StartCoroutine(ShowGlowAnim());
}

void MainMenuArsenalGunSettings::StartNotice() {
  // A running notice is stopped first, or its timer would hide the new one early. With presses at
  // 0 and 1.5 seconds, the panel closes at 3.5 seconds instead of 2.
  if (_notice) StopCoroutine(_notice);
  _notice = StartCoroutine(ShowNoInternetPanel());
}

engine::Coroutine MainMenuArsenalGunSettings::ShowNoInternetPanel() {
  Show(NoInternetConnectionPanel, true);
  co_await engine::WaitForSeconds{kNoticeSeconds};
  Show(NoInternetConnectionPanel, false);
}

engine::Coroutine MainMenuArsenalGunSettings::ShowGlowAnim() {
  Show(GlowAnimation, true);
  co_await engine::WaitForSeconds{kGlowSeconds};
  Show(GlowAnimation, false);
}

const engine::MethodTable* MainMenuArsenalGunSettings::Methods() const {
  using M = MainMenuArsenalGunSettings;
  // Built on the first call and shared by all panels, since it holds member pointers and no
  // instance data.
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("SetSkin", &M::SetSkin)
          .Add("UpdateFeaturesPressed", &M::UpdateFeaturesPressed)
          .Add("UpdateWithCashPressed", &M::UpdateWithCashPressed)
          .Add("UpdateWithGoldPressed", &M::UpdateWithGoldPressed)
          .Add("UpgradeWithCash", &M::UpgradeWithCash)
          .Add("UpgradeWithGold", &M::UpgradeWithGold)
          .Add("BuyWeapon", &M::BuyWeapon);
  return &table;
}
