/*
 * Keeps one ammunition tile in step with the player's stock and grants extra stock for a rewarded
 * video. Update reads price and counts from RemoteValueFetch by GunIndex each frame, so a grant
 * needs no label code of its own. WatchVideoPressed starts the video, and AdViewedForAmmo takes
 * the result, adds the items, saves them and refreshes the pre-match settings.
 */
#include "frontend/LevelSelectionBuyAmmo.h"

#include <string>

#include "core/Constants.h"
#include "core/RemoteValueFetch.h"
#include "engine/core/GameObject.h"
#include "engine/presentation/AudioSource.h"
#include "engine/ui/Text.h"
#include "frontend/SettingsMainMenu.h"
#include "match/BeforeGameStartsSettings.h"
#include "services/AdRequestHandler.h"
#include "services/FireBaseEventsManagerTorvik.h"

namespace {
using R = RemoteValueFetch;

void Show(const engine::Ref<engine::Text>& label, int value) {
  if (!label) return;
  std::string v = std::to_string(value);
  // Update comes here each frame, so the label is written only when its text differs.
  if (label->text != v) label->text = std::move(v);
}
}  // namespace

void LevelSelectionBuyAmmo::Update() {
  int price = 0, magazines = 0, bullets = 0;
  switch (GunIndex) {
    case Constants::GrenadesNumberIndex:
      price = R::GrenadePrice;
      bullets = R::GrenadesNumber;
      break;
    case Constants::ScarGunIndex:
      price = R::ScarMagazinePrice;
      magazines = R::ScarMagazines;
      bullets = R::ScarBullets;
      break;
    case Constants::AR15GunIndex:
      price = R::AR15MagazinePrice;
      magazines = R::AR15Magazines;
      bullets = R::AR15bullets;
      break;
    case Constants::SniperGunIndex:
      price = R::SniperMagazinePrice;
      magazines = R::SniperMagazines;
      bullets = R::SniperBullets;
      break;
    default:
      // An index outside the four items leaves labels and icon as they were.
      return;
  }
  // The icon marks an item the cash does not cover: at a price of 100 it shows with 99 in cash and
  // hides with 100.
  if (VideoIcon) VideoIcon->SetActive(R::TotalCash < price);
  // Grenades have no magazines, so that label is left alone for them.
  if (GunIndex != Constants::GrenadesNumberIndex) Show(TotalMagazineText, magazines);
  Show(TotalBulletText, bullets);
  Show(AmmoPrice, price);
}

void LevelSelectionBuyAmmo::WatchVideoPressed() {
  auto* ads = Zelkora::AdManager::AdRequestHandler::GetInstance();
  // Without a loaded video the press does nothing.
  if (!ads || !ads->HasRewardAdLoaded()) return;
  ads->PlayRewardAd(Zelkora::AdManager::AdRequestHandler::RewardCallback::Bind(
      this, &LevelSelectionBuyAmmo::AdViewedForAmmo));
}

void LevelSelectionBuyAmmo::AdViewedForAmmo(Zelkora::AdManager::RewardCallbackData callbackData) {
  // Any outcome but Earned leaves the stock unchanged.
  if (callbackData != Zelkora::AdManager::RewardCallbackData::Earned) return;
  switch (GunIndex) {
    case Constants::GrenadesNumberIndex:
      R::GrenadesNumber += 2;
      FireBaseEventsManagerTorvik::BoughtGrenade();
      FireBaseEventsManagerTorvik::BoughtGrenade();
      break;
    case Constants::ScarGunIndex:
      R::ScarMagazines += 3;
      break;
    case Constants::AR15GunIndex:
      R::AR15Magazines += 3;
      break;
    case Constants::SniperGunIndex:
      R::SniperMagazines += 2;
      break;
    default:
      return;
  }
  // The effects setting is scaled by a hundredth to give the volume: 80 plays at 0.8.
  if (ClickSound && BuySound)
    ClickSound->PlayOneShot(BuySound, static_cast<float>(SettingsMainMenu::SOUND_EFFECTS) * 0.01f);
  // Saved at once: a grant the player watched a video for must not wait for the match's end.
  R::UpdatePurchasedData();
  if (BeforeGameStartsSettings* settings = BeforeGameStartsSettings::GetInstance())
    settings->UpdateTextAndGold(true);
  if (LowAmmoText) LowAmmoText->SetActive(false);
}

const engine::MethodTable* LevelSelectionBuyAmmo::Methods() const {
  using L = LevelSelectionBuyAmmo;
  static const engine::MethodTable table = engine::MethodTable()
                                               .Add("BuyAmmo", &L::BuyAmmo)
                                               .Add("WatchVideoPressed", &L::WatchVideoPressed);
  return &table;
}
