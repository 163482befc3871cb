/*
 * Runs the low-ammunition screen, where the player buys magazines with cash or a rewarded video,
 * or goes on to fight. Refresh picks the picture, the buttons and the bullet total from the
 * default gun. Both ways of buying add magazines, save, start the counting animation from the old
 * total, and only then store the new total and refresh. While the bullet count runs, _toUpdateText
 * keeps Update from writing over it.
 */
#include "frontend/LowAmmoWarningManagerGamestarter.h"

#include <cmath>

#include "core/Constants.h"
#include "core/RemoteValueFetch.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/LoadingGameManager.h"
#include "frontend/WalletTexts.h"
#include "match/BeforeGameStartsSettings.h"
#include "match/GameModeManager.h"
#include "match/LevelManagerGamePlay.h"
#include "match/PreMatchAmmoRules.h"
#include "services/AdRequestHandler.h"

namespace {
using R = RemoteValueFetch;
using Rules = PreMatchAmmoRules;

void SetActive(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
void Show(const engine::Ref<engine::Text>& label, int value) {
  if (label) label->text = std::to_string(value);
}
}  // namespace

// Counts loose bullets plus full magazines: 20 bullets and 3 magazines of 30 give 110. An index
// that is not one of the three guns counts as 0.
int LowAmmoWarningManagerGamestarter::TotalAmmunition(int gunIndex) {
  switch (gunIndex) {
    case Constants::ScarGunIndex:
      return R::ScarBullets + R::ScarMagazines * R::ScarMagazineCapacity;
    case Constants::AR15GunIndex:
      return R::AR15bullets + R::AR15Magazines * R::AR15magazinecapacity;
    case Constants::SniperGunIndex:
      return R::SniperBullets + R::SniperMagazines * R::SniperMagazineCapacity;
    default:
      return 0;
  }
}

// The price of one cash purchase: two magazines for the Scar and AR15, one for the sniper.
// BuyAmmoWithCashPressed adds the same amounts, so the two must change together. -1 means that the
// default index is no gun.
int LowAmmoWarningManagerGamestarter::MagazinesPrice() {
  switch (R::DefaultGunIndex) {
    case Constants::ScarGunIndex:
      return 2 * R::ScarMagazinePrice;
    case Constants::AR15GunIndex:
      return 2 * R::AR15MagazinePrice;
    case Constants::SniperGunIndex:
      return R::SniperMagazinePrice;
    default:
      return -1;
  }
}

void LowAmmoWarningManagerGamestarter::OnEnable() {
  Refresh();
}

void LowAmmoWarningManagerGamestarter::Refresh() {
  SetActive(MapSelection4Vs4, false);
  SetActive(LevelSelectionPanel, false);
  const int gun = R::DefaultGunIndex;
  const int price = MagazinesPrice();
  // Without a known gun the picture and buttons stay as they are, and the last total is shown.
  if (price < 0) {
    Show(TotalBullets, _totalBullets);
    return;
  }
  if (GunImage)
    GunImage->sprite = gun == Constants::ScarGunIndex   ? ScarGun
                       : gun == Constants::AR15GunIndex ? AR15Gun
                                                        : SniperGun;
  // Exactly one of the two ways to buy is offered; cash equal to the price is enough for the cash
  // button.
  const bool affordable = R::TotalCash >= price;
  SetActive(BuyAmmoWithCashButton, affordable);
  SetActive(BuyAmmoWithAdButton, !affordable);
  _totalBullets = TotalAmmunition(gun);
  const int fightAt = gun == Constants::ScarGunIndex   ? Rules::ScarFightBullets
                      : gun == Constants::AR15GunIndex ? Rules::AR15FightBullets
                                                       : Rules::SniperFightBullets;
  // The second test keeps an empty gun out of the fight even if its threshold were 0.
  SetActive(FightButton, _totalBullets >= fightAt && _totalBullets > 0);
  Show(TotalBullets, _totalBullets);
}

void LowAmmoWarningManagerGamestarter::Update() {
  ShowLedgerWallet(TotalCash, TotalGold);
  // Skipped while UpdateText counts the bullets, or each frame would jump to the final total.
  if (_toUpdateText && TotalBullets) {
    std::string v = std::to_string(_totalBullets);
    if (TotalBullets->text != v) TotalBullets->text = std::move(v);
  }
  // The notice goes away by itself as soon as a video is ready.
  if (AdNotReadyDisplay && AdNotReadyDisplay->activeSelf())
    if (auto* ads = Zelkora::AdManager::AdRequestHandler::GetInstance();
        ads && ads->HasRewardAdLoaded())
      AdNotReadyDisplay->SetActive(false);
}

void LowAmmoWarningManagerGamestarter::BuyAmmoWithCashPressed() {
  const int gun = R::DefaultGunIndex;
  const int price = MagazinesPrice();
  // Kept from before the deduction, as the cash label counts down from it.
  const int cashBefore = R::TotalCash;
  if (price < 0 || cashBefore < price) return;
  R::TotalCash -= price;
  if (gun == Constants::ScarGunIndex)
    R::ScarMagazines += 2;
  else if (gun == Constants::AR15GunIndex)
    R::AR15Magazines += 2;
  else
    R::SniperMagazines += 1;
  const int total = TotalAmmunition(gun);
  // Saved after both the cash and the magazines have changed, so the two are stored together.
  R::UpdatePurchasedData();
  // Must start before _totalBullets is overwritten below, since the old total is where the count
  // begins.
  StartCoroutine(UpdateText(_totalBullets, total, true, TotalBullets));
  StartCoroutine(UpdateText(cashBefore, R::TotalCash, false, TotalCash));
  _totalBullets = total;
  Refresh();
  // Comes after Refresh, which may have hidden the button: a purchase opens the fight even when
  // the total is still under the threshold.
  SetActive(FightButton, true);
}

void LowAmmoWarningManagerGamestarter::BuyAmmoWithAdPressed() {
  auto* ads = Zelkora::AdManager::AdRequestHandler::GetInstance();
  if (!ads || !ads->HasRewardAdLoaded()) {
    SetActive(AdNotReadyDisplay, true);
    return;
  }
  ads->PlayRewardAd(Zelkora::AdManager::AdRequestHandler::RewardCallback::Bind(
      this, &LowAmmoWarningManagerGamestarter::AdViewedForAmmo));
}

void LowAmmoWarningManagerGamestarter::AdViewedForAmmo(
    Zelkora::AdManager::RewardCallbackData data) {
  // A video that was not earned changes neither stock nor buttons.
  if (data != Zelkora::AdManager::RewardCallbackData::Earned) return;
  const int gun = R::DefaultGunIndex;
  int granted = Constants::SniperGunIndex;
  if (gun == Constants::ScarGunIndex) {
    R::ScarMagazines += 3;
    granted = gun;
  } else if (gun == Constants::AR15GunIndex) {
    R::AR15Magazines += 3;
    granted = gun;
  } else {
    R::SniperMagazines += 2;
  }
  // Saved at once, as a purchase is: the grant must survive a crash before the match.
  R::UpdatePurchasedData();
  const int total = TotalAmmunition(granted);
  // The old total is passed on before the next line replaces it, as in the cash purchase.
  StartCoroutine(UpdateText(_totalBullets, total, true, TotalBullets));
  _totalBullets = total;
  Refresh();
  SetActive(FightButton, true);
}

// Counts a label from StartText to EndText one unit at a time, over kCountSeconds in all.
// _toincrease has to match the direction, because the number of steps comes from the absolute
// difference alone.
engine::Coroutine LowAmmoWarningManagerGamestarter::UpdateText(
    int StartText, int EndText, bool _toincrease, engine::Ref<engine::Text> _textToDisplay) {
  // Only the bullet label is also written by the guarded part of Update, so only its count raises
  // the guard.
  const bool bullets = _textToDisplay && _textToDisplay == TotalBullets;
  if (bullets) _toUpdateText = false;
  // With no difference there would be zero steps and a division by zero below.
  if (StartText == EndText) {
    Show(_textToDisplay, EndText);
    if (bullets) _toUpdateText = true;
    co_return;
  }
  const int steps = std::abs(EndText - StartText);
  // From 50 to 110 there are 60 steps, so each waits 1.5 / 60 = 0.025 s.
  const float wait = kCountSeconds / static_cast<float>(steps);
  // 1.5 s of steps, counted in steps: summed float waits would fall just short and show one
  // value past the end.
  int shown = StartText;
  for (int step = 0; step < steps; ++step) {
    shown += _toincrease ? 1 : -1;
    Show(_textToDisplay, shown);
    co_await engine::WaitForSeconds{wait};
  }
  if (bullets) _toUpdateText = true;
  Show(_textToDisplay, EndText);
}

// In campaign mode the level is copied to the pre-match settings before loading is asked for.
void LowAmmoWarningManagerGamestarter::FightPressed() {
  if (GameModeManager::GameMode == Constants::GameModeCampaign)
    BeforeGameStartsSettings::CurrentLevel = LevelManagerGamePlay::CurrentLevel;
  if (LoadingGameManager* loader = LoadingGameManager::GetInstance()) loader->SceneLoading();
  gameObject()->SetActive(false);
}

// Goes back to the screen that belongs to the game mode: the map choice for 4 vs 4, otherwise the
// level selection and its canvas. Refresh hid the panels, so they have to be shown again here.
void LowAmmoWarningManagerGamestarter::ClosePressed() {
  if (GameModeManager::GameMode == Constants::GameMode4vs4) {
    SetActive(MapSelection4Vs4, true);
  } else {
    SetActive(LevelSelectionPanel, true);
    SetActive(LevelSelectionCanvas, true);
  }
  gameObject()->SetActive(false);
}

const engine::MethodTable* LowAmmoWarningManagerGamestarter::Methods() const {
  using L = LowAmmoWarningManagerGamestarter;
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("FightPressed", &L::FightPressed)
          .Add("ClosePressed", &L::ClosePressed)
          .Add("BuyAmmoWithCashPressed", &L::BuyAmmoWithCashPressed)
          .Add("BuyAmmoWithAdPressed", &L::BuyAmmoWithAdPressed);
  return &table;
}
