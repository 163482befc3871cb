// The arsenal panel's purchases: upgrades for cash, gold or a video, items for cash, gold or a
// video, and the upgrade's slider run.
#include <algorithm>
#include <limits>
#include <string>

#include "core/AudioClipsDND.h"
#include "core/Debugger.h"
#include "core/FetchingAndUpdatingGamestoreMainMenu.h"
#include "core/GameStoreManagerMainMenu.h"
#include "core/RemoteValueFetch.h"
#include "engine/core/Time.h"
#include "engine/presentation/AudioSource.h"
#include "engine/storage/Prefs.h"
#include "frontend/MainMenuArsenalGunSettings.h"
#include "frontend/MainMenuArsenalPanelManagerTorvik.h"
#include "frontend/SettingsMainMenu.h"
#include "services/RewardedOffer.h"

namespace {
using Data = Zelkora::AdManager::RewardCallbackData;
using Callback = Zelkora::AdManager::AdRequestHandler::RewardCallback;
using GunType = MainMenuArsenalGunSettings::GunType;

// The count points at the live ledger value, so a change through it is at once what the next save
// writes and what the panels read.
struct Item {
  int assetId;
  bool gold;
  int* count;
};
// On false, out is left untouched, so callers must test the result before using the count pointer.
// Armour and helmets are priced in gold, grenades in cash.
bool ItemOf(GunType type, Item& out) {
  switch (type) {
    case GunType::Kelvar:
      out = {11, true, &RemoteValueFetch::JackerNumber};
      return true;
    case GunType::Helmet:
      out = {10, true, &RemoteValueFetch::HelmetNumber};
      return true;
    case GunType::Grenade:
      out = {9, false, &RemoteValueFetch::GrenadesNumber};
      return true;
    default:
      return false;
  }
}

// The catalogue price of an asset; 0 when it is not in the catalogue.
int CataloguePrice(int assetId) {
  const std::vector<AssetData>* catalogue = nullptr;
  // The store manager's catalogue wins whenever that manager exists. An asset missing from it
  // gives 0 and is not looked up in the other catalogue.
  if (auto* store = GameStoreManagerMainMenu::GetInstance())
    catalogue = &store->AssetDataInfo;
  else if (auto* data = FetchingAndUpdatingGamestoreMainMenu::GetInstance())
    catalogue = &data->AssetDataInfo;
  if (!catalogue) return 0;
  // The cap keeps a huge price positive: 3,000,000,000 becomes 2,147,483,647 instead of turning
  // negative, which BuyWeapon would take as not for sale.
  for (const AssetData& a : *catalogue)
    if (a.AssetID == assetId)
      return static_cast<int>(std::min<std::uint32_t>(a.Price, std::numeric_limits<int>::max()));
  return 0;
}

// At the largest int the count stays put, because signed overflow is undefined behaviour.
void AddOne(int& count) {
  if (count < std::numeric_limits<int>::max()) count += 1;
}

// The item reaches the disk before the money leaves it: a stop between the writes costs the
// player nothing.
void SaveItemThenBalances() {
  RemoteValueFetch::SaveData();
  RemoteValueFetch::UpdatePurchasedData();
}
}  // namespace

void MainMenuArsenalGunSettings::UpdateWithCashPressed() {
  PayForUpgrade(true);
}

void MainMenuArsenalGunSettings::UpdateWithGoldPressed() {
  PayForUpgrade(false);
}

// Shared by the cash and gold buttons. The tests repeat those in UpgradeTheGun so that an
// impossible upgrade is dropped before price and balance are compared.
void MainMenuArsenalGunSettings::PayForUpgrade(bool cash) {
  if (!IsGun() || !_hasKeys || _upgradedThisVisit ||
      !_keys.CanUpgradeFrom(_updatedStepValue, _myFireRate))
    return;
  const int price = cash ? _currentUpgradeCashValue : _currentUpgradeGoldValue;
  // A reference, not a copy: its address goes to UpgradeTheGun, which takes the price from the
  // ledger value itself.
  int& balance = cash ? RemoteValueFetch::TotalCash : RemoteValueFetch::TotalGold;
  // The buttons are set when the panel starts; the balance may have changed since.
  if (price <= 0 || balance < price) {
    Debugger::Log("upgrade refused: the balance is short of the price");
    // After a refusal both buttons are matched to the current balances, so the one that cannot be
    // paid for greys out.
    if (UpdateWithCashButton)
      UpdateWithCashButton->interactable = RemoteValueFetch::TotalCash >= _currentUpgradeCashValue;
    if (UpdateWithGoldButton)
      UpdateWithGoldButton->interactable = RemoteValueFetch::TotalGold >= _currentUpgradeGoldValue;
    return;
  }
  UpgradeTheGun(&balance, price);
}

void MainMenuArsenalGunSettings::UpdateFeaturesPressed() {
  if (!IsGun() || _upgradedThisVisit || !_keys.CanUpgradeFrom(_updatedStepValue, _myFireRate))
    return;
  if (RequestRewardedVideo(
          Callback::Bind(this, &MainMenuArsenalGunSettings::AdViewedForUpdateFeatures), false)) {
    _awaitingReward = true;
    return;
  }
  StartNotice();
}

void MainMenuArsenalGunSettings::AdViewedForUpdateFeatures(Data data) {
  if (!_awaitingReward) return;
  _awaitingReward = false;
  // No balance is passed, so the video pays for the upgrade. UpgradeTheGun runs its own tests
  // again, as the panel's state may have changed while the video played.
  if (data == Data::Earned) UpgradeTheGun();
}

bool MainMenuArsenalGunSettings::UpgradeTheGun(int* balance, int price) {
  if (!IsGun() || !_hasKeys || _upgradedThisVisit ||
      !_keys.CanUpgradeFrom(_updatedStepValue, _myFireRate))
    return false;
  // Set before anything is stored, because _myFireRate and the other stats keep their old values
  // afterwards. The flag stops a second call from charging again for the same result.
  _upgradedThisVisit = true;
  SetUpgradeButtons(false);
  // Fire rate goes down with an upgrade while impact and magazine capacity go up. With a fire rate
  // of 20 and an increment of 5, the stored value becomes 15.
  auto storeStats = [this] {
    engine::Prefs::SetInt(_keys.fireRate, _myFireRate - FireRateIncrement);
    engine::Prefs::SetInt(_keys.impact, _myImpact + ImpactIncrement);
    engine::Prefs::SetInt(_keys.magazineCapacity, _myMagazineCapacity + MagazineCapacityIncrement);
  };
  // The price leaves the balance in memory first, so the purchase save sees the reduced amount.
  // The stats are handed over as a function so that the save decides when they are written.
  // Without a balance they are stored and saved directly.
  if (balance) {
    *balance -= price;
    RemoteValueFetch::SaveStoredItemPurchase(storeStats);
  } else {
    storeStats();
    if (!engine::Prefs::Save()) Debugger::Log("the upgrade could not be saved yet");
  }
  MakeGunInUse();
  // This must follow the store above, since the manager recomputes the weapon settings from the
  // stored fire rates.
  if (auto* manager = MainMenuArsenalPanelManagerTorvik::GetInstance())
    manager->SetFireRatesOfAllGuns();
  StartCoroutine(UpdateSliders());
  StartCoroutine(ShowGlowAnim());
  return true;
}

// Animates an upgrade that is already stored, so it changes just the view and _updatedStepValue.
engine::Coroutine MainMenuArsenalGunSettings::UpdateSliders() {
  co_await engine::WaitForSeconds{kSliderWait};
  SetUpgradeButtons(false);
  float time = 0.f;
  const float start = ImpactSlider ? ImpactSlider->value() : 0.f;
  // The target depends on the step before the upgrade. From step 0 the sliders run from 0.1 to
  // 0.33; halfway through they stand at 0.215 and the label, cut to a whole number, reads 21%.
  const float target = _updatedStepValue == 0 ? 0.33f : _updatedStepValue == 1 ? 0.66f : 1.f;
  while (time < kSliderRun) {
    // The run ends exactly on its target, whatever the frame length.
    time = std::min(time + engine::Time::deltaTime, kSliderRun);
    const float value = time >= kSliderRun ? target : start + time * (target - start);
    for (const auto& s : {ImpactSlider, FireRateSlider, MagazineCapacitySlider})
      if (s) s->SetValue(value);
    SetPercent(static_cast<int>(value * 100.f));
    // The last pass does not wait for another frame, so the step advances as soon as the target is
    // shown.
    if (time < kSliderRun) co_await engine::NextFrame{};
  }
  // Advanced after the run because the target was chosen from the old step, and before the fill
  // below, which is chosen from the new one.
  _updatedStepValue += 1;
  co_await engine::WaitForSeconds{kFillWait};
  // These are the levels SetStepView gives for the new step: 0.66 at step 1 and 1 at step 2. After
  // the last upgrade the fill stays at 1.
  const float fill = _updatedStepValue == 1 ? 0.66f : 1.f;
  for (const auto& f :
       {ImpactUpdateFillImage, MagazineCapacityupdateFillImage, FireRateUpdateFillImage})
    if (f) f->SetFillAmount(fill);
}

// Sells one item for its currency, or offers a rewarded video when the balance is short. Gun
// panels leave at the first test.
void MainMenuArsenalGunSettings::BuyWeapon() {
  Item item{};
  if (!ItemOf(ThisGunType, item)) return;
  const int price = CataloguePrice(item.assetId);
  // A price of 0 means no catalogue or no entry. Without this stop any balance would cover it and
  // the item would be free.
  if (price <= 0) {
    Debugger::Log("the item is not in the catalogue; nothing is sold");
    return;
  }
  int& balance = item.gold ? RemoteValueFetch::TotalGold : RemoteValueFetch::TotalCash;
  if (balance >= price) {
    balance -= price;
    AddOne(*item.count);
    SaveItemThenBalances();
    if (TotalNumbersOfThisItemText) TotalNumbersOfThisItemText->text = std::to_string(*item.count);
    PlayReward(kBuySoundVolume);
    return;
  }
  Callback callback;
  switch (ThisGunType) {
    case GunType::Kelvar:
      callback = Callback::Bind(this, &MainMenuArsenalGunSettings::BuyKelvarWithAd);
      break;
    case GunType::Helmet:
      callback = Callback::Bind(this, &MainMenuArsenalGunSettings::BuyHelmetWithAd);
      break;
    // Reached for grenades alone, since ItemOf has already turned away the gun types.
    default:
      callback = Callback::Bind(this, &MainMenuArsenalGunSettings::BuyGrenadeWithAd);
      break;
  }
  if (RequestRewardedVideo(std::move(callback))) {
    _awaitingReward = true;
    return;
  }
  StartNotice();
}

void MainMenuArsenalGunSettings::BuyGrenadeWithAd(Data data) {
  GrantItemForVideo(data, GunType::Grenade);
}

void MainMenuArsenalGunSettings::BuyKelvarWithAd(Data data) {
  GrantItemForVideo(data, GunType::Kelvar);
}

void MainMenuArsenalGunSettings::BuyHelmetWithAd(Data data) {
  GrantItemForVideo(data, GunType::Helmet);
}

// The item comes from the callback that was bound, not from the panel's type. The pending flag is
// cleared first, so each accepted request grants one item at most.
void MainMenuArsenalGunSettings::GrantItemForVideo(Data data, GunType type) {
  if (!_awaitingReward) return;
  _awaitingReward = false;
  Item item{};
  if (data != Data::Earned || !ItemOf(type, item)) return;
  AddOne(*item.count);
  SaveItemThenBalances();
  if (TotalNumbersOfThisItemText) TotalNumbersOfThisItemText->text = std::to_string(*item.count);
  PlayReward(kVideoSoundVolume);
}

void MainMenuArsenalGunSettings::PlayReward(float volume) {
  AudioClipsDND* clips = AudioClipsDND::GetInstance();
  if (!clips || !clips->ButtonClickAudioSource || !clips->RewardWinSound) return;
  // The player's effects setting scales the given volume: a setting of 1 with 0.065 plays at
  // 0.065, and 0 is silent. The click source is shared, and it keeps this volume afterwards.
  clips->ButtonClickAudioSource->volume =
      static_cast<float>(SettingsMainMenu::SOUND_EFFECTS) * volume;
  clips->ButtonClickAudioSource->PlayOneShot(clips->RewardWinSound);
}
