/*
 * Loads one gun's stored stats and skin at start, shows its upgrade step on three sliders, and
 * raises the stats by one step after a rewarded video. A press goes to GunsSkinUnlockPanelManager,
 * which requests the video and calls AdViewedForUpdateFeatures when it is earned. That method
 * saves the new stats first and then starts UpdateSliders, which plays the change and ends by
 * loading the next scene. Start has to run before that, because it fills the keys, the step and
 * the increments that the upgrade is computed from.
 */
#include "frontend/GunUpgraderAfterGameFinished.h"

#include <algorithm>
#include <string>

#include "core/AudioClipsDND.h"
#include "core/PlayerPrefsValuesAll.h"
#include "engine/core/Time.h"
#include "engine/presentation/AudioSource.h"
#include "engine/storage/Prefs.h"
#include "frontend/GunsSkinUnlockPanelManager.h"
#include "frontend/LoadingGameManager.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void GunUpgraderAfterGameFinished::Start() {
  Show(UpgradedShineImage, false);
  _hasKeys = ArsenalGunKeys::For(static_cast<int>(ThisGunType), PlayerPrefsValuesAll::GetInstance(),
                                 _keys);
  // Without keys the step stays kNoStep and the stats stay unread, so AdViewedForUpdateFeatures
  // refuses to write anything.
  if (!_hasKeys) return;
  _myFireRate = engine::Prefs::GetInt(_keys.fireRate, _keys.defaultFireRate);
  _myImpact = engine::Prefs::GetInt(_keys.impact, _keys.defaultImpact);
  _myMagazineCapacity =
      engine::Prefs::GetInt(_keys.magazineCapacity, _keys.defaultMagazineCapacity);
  _fireRateIncrement = _keys.fireRateIncrement;
  _impactIncrement = _keys.impactIncrement;
  _magazineCapacityIncrement = _keys.magazineCapacityIncrement;
  const int skin = engine::Prefs::GetInt(_keys.skin, 0);
  // ApplySkin also writes preferences, so a stored skin of 1 or 2 gets its unlocked flag set here
  // too. A stored value outside 0 to 2 leaves the materials as they are.
  if (skin >= 0 && skin <= 2) ApplySkin(skin);

  _step = _keys.StepOf(_myFireRate);
  // The slider shows the step already reached and the fill behind it the step on offer: at step 1
  // they stand at 0.33 and 0.66.
  static constexpr float kSlider[] = {0.1f, 0.33f, 0.66f, 1.f};
  static constexpr float kFill[] = {0.33f, 0.66f, 1.f};
  if (_step >= 0 && _step <= 3) {
    for (const auto& s : {ImpactSlider, FireRateSlider, MagazineCapacitySlider})
      if (s) s->SetValue(kSlider[_step]);
    // Step 3 has no next step, and kFill has no fourth entry to read.
    if (_step < 3)
      for (const auto& f :
           {ImpactUpdateFillImage, MagazineCapacityupdateFillImage, FireRateUpdateFillImage})
        if (f) f->SetFillAmount(kFill[_step]);
    UpdatedStepValue = _step;
  }
  // Step 0 and a fire rate that is on no step both read 5%.
  SetPercent(_step == 1 ? 33 : _step == 2 ? 66 : _step == 3 ? 100 : 5);
}

void GunUpgraderAfterGameFinished::SetPercent(int percent) {
  const std::string text = std::to_string(percent) + "%";
  for (const auto& label : {ImpactText, FireRateText, MagazineCapacityText})
    if (label) label->text = text;
}

// Registers with the manager before showing, so that an earned reward is paid to this gun.
void GunUpgraderAfterGameFinished::ShowThisPanel() {
  if (auto* manager = GunsSkinUnlockPanelManager::GetInstance())
    manager->SetCurrentGunUpgradePanel(this);
  Show(ThisPanel, true);
}

void GunUpgraderAfterGameFinished::UpdateFeaturesPressed() {
  // A free upgrade from this button would skip the video the offer is for.
  auto* manager = GunsSkinUnlockPanelManager::GetInstance();
  if (!manager) return;
  manager->SetCurrentGunUpgradePanel(this);
  // The flag must be cleared before UnlockNowPressed, which reads it to bind the reward to the gun
  // upgrade instead of the skin.
  manager->_isSkinTurn = false;
  manager->UnlockNowPressed();
}

void GunUpgraderAfterGameFinished::AdViewedForUpdateFeatures() {
  if (_upgraded || !_hasKeys || !_keys.CanUpgradeFrom(_step, _myFireRate)) return;
  _upgraded = true;
  Show(UpgradeButton, false);
  Show(NotNowButton, false);
  if (UpgradeRequestText) UpgradeRequestText->gameObject()->SetActive(false);
  // A better fire rate is a smaller stored number, so its increment is subtracted while the other
  // two are added.
  engine::Prefs::SetInt(_keys.fireRate, _myFireRate - _fireRateIncrement);
  engine::Prefs::SetInt(_keys.impact, _myImpact + _impactIncrement);
  engine::Prefs::SetInt(_keys.magazineCapacity, _myMagazineCapacity + _magazineCapacityIncrement);
  // Saved before the animation starts, so leaving the scene during it does not lose the upgrade.
  engine::Prefs::Save();
  StartCoroutine(UpdateSliders());
}

engine::Coroutine GunUpgraderAfterGameFinished::UpdateSliders() {
  co_await engine::WaitForSeconds{kShineWait};
  Show(UpgradedShineImage, true);
  if (AudioClipsDND* clips = AudioClipsDND::GetInstance();
      clips && clips->ButtonClickAudioSource && clips->GunUpgradeClip)
    clips->ButtonClickAudioSource->PlayOneShot(clips->GunUpgradeClip);
  co_await engine::WaitForSeconds{kClipWait};
  for (const auto& label :
       {IncreasedImpactText, IncreasedFirerateText, IncreasedMagazineCapacityText})
    if (label) label->gameObject()->SetActive(true);
  // One slider gives the start for all three, since Start sets them to the same value.
  const float start = ImpactSlider ? ImpactSlider->value() : 0.f;
  const float target = UpdatedStepValue == 0 ? 0.33f : UpdatedStepValue == 1 ? 0.66f : 1.f;
  float time = 0.f;
  while (time < kRun) {
    // The clamp makes the last pass land exactly on the target. Going from 0.33 to 0.66, a time of
    // 0.5 gives a gain of 0.165 and a value of 0.495, shown as "+16%" and "49%" because the casts
    // truncate.
    time = std::min(time + engine::Time::deltaTime, kRun);
    const float gain = time >= kRun ? target - start : time * (target - start);
    const std::string increased = "+" + std::to_string(static_cast<int>(gain * 100.f)) + "%";
    for (const auto& label :
         {IncreasedImpactText, IncreasedFirerateText, IncreasedMagazineCapacityText})
      if (label) label->text = increased;
    const float value = time >= kRun ? target : start + gain;
    for (const auto& s : {ImpactSlider, FireRateSlider, MagazineCapacitySlider})
      if (s) s->SetValue(value);
    SetPercent(static_cast<int>(value * 100.f));
    // The last pass does not wait, so the code after the loop runs in the same frame.
    if (time < kRun) co_await engine::NextFrame{};
  }
  // From here IsFullyUpgraded sees the new step, and the fill moves on to the one after it: 0.66
  // after step 1, full after step 2 or 3.
  UpdatedStepValue += 1;
  co_await engine::WaitForSeconds{kFillWait};
  const float fill = UpdatedStepValue == 1 ? 0.66f : 1.f;
  for (const auto& f :
       {ImpactUpdateFillImage, MagazineCapacityupdateFillImage, FireRateUpdateFillImage})
    if (f) f->SetFillAmount(fill);
  co_await engine::WaitForSeconds{kSuccessWait};
  // Only shows the text; the manager's GunUpgradePressed wrote it while this coroutine was still
  // in its first waits.
  if (auto* manager = GunsSkinUnlockPanelManager::GetInstance(); manager && manager->SuccessfulText)
    manager->SuccessfulText->gameObject()->SetActive(true);
  co_await engine::WaitForSeconds{kLeaveWait};
  if (auto* loading = LoadingGameManager::GetInstance()) loading->SceneLoading();
}

void GunUpgraderAfterGameFinished::ApplySkin(int num) {
  const std::shared_ptr<engine::Material>* gun = nullptr;
  const std::shared_ptr<engine::Material>* magazine = nullptr;
  switch (num) {
    case 0:
      gun = &Material0, magazine = &MagazineMaterial0;
      break;
    case 1:
      gun = &Material1, magazine = &MagazineMaterial1;
      break;
    case 2:
      gun = &Material2, magazine = &MagazineMaterial2;
      break;
    default:
      return;
  }
  if (ThisGunsMeshRenderer) ThisGunsMeshRenderer->SetSharedMaterial(*gun);
  if (MagazineMeshRenderer) MagazineMeshRenderer->SetSharedMaterial(*magazine);
  // The materials change even without keys; only the storing is skipped.
  if (!_hasKeys) return;
  engine::Prefs::SetInt(_keys.skin, num);
  // The unlocked flags are only ever set here, so going back to skin 0 keeps the others unlocked.
  if (num == 1) engine::Prefs::SetInt(_keys.skin1Unlocked, 1);
  if (num == 2) engine::Prefs::SetInt(_keys.skin2Unlocked, 1);
}

void GunUpgraderAfterGameFinished::SetSkin(int num) {
  if (num >= 0 && num <= 2) ApplySkin(num);
}

engine::Coroutine GunUpgraderAfterGameFinished::ShowNoInternetPanel() {
  Show(NoInternetConnectionPanel, true);
  co_await engine::WaitForSeconds{2.f};
  Show(NoInternetConnectionPanel, false);
}

// The static table is built on the first call and shared by all instances, so the returned pointer
// stays valid.
const engine::MethodTable* GunUpgraderAfterGameFinished::Methods() const {
  using G = GunUpgraderAfterGameFinished;
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("ShowThisPanel", &G::ShowThisPanel)
          .Add("UpdateFeaturesPressed", &G::UpdateFeaturesPressed)
          .Add("SetSkin", &G::SetSkin);
  return &table;
}
