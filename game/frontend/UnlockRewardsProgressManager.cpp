/*
 * Picks the first locked reward, animates the player's progress towards it and lets it be claimed
 * once with wins, cash or gold. OnEnable loads the flags and needs, sets the bars back to before
 * the latest gains and starts SlidersAnimation, which shows the usable claim buttons at its end. A
 * claim passes its own test, then BeginClaim, then SetValues, which stores the flag that OnEnable
 * reads next time. _currentReward, the three needs and _claimed tie these steps together, so
 * OnEnable must run before a claim. Leave takes the player out of the screen.
 */
#include "frontend/UnlockRewardsProgressManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/Constants.h"
#include "core/Debugger.h"
#include "core/RemoteValueFetch.h"
#include "engine/Engine.h"
#include "engine/storage/Prefs.h"
#include "match/AchievementPanelControler.h"
#include "match/GameComponentsDoNotDestroy.h"
#include "match/GameFinishedManager.h"
#include "match/MapPartsManager.h"
#include "match/RainAndSnowModeManagerGameStarter.h"
#include "match/ResolutionSetter.h"
#include "match/UIManagerGameplay.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}
void Interactable(const engine::Ref<engine::Button>& button, bool on) {
  if (button) button->interactable = on;
}
// Share of a need already met, held within 0 to 1. A need of zero or less gives an empty bar
// instead of a division by zero.
float Ratio(long long value, int of) {
  if (of <= 0) return 0.f;
  return std::clamp(static_cast<float>(value) / static_cast<float>(of), 0.f, 1.f);
}
// The cast drops the fraction, so 0.999 reads "99%" and only a full bar reads "100%".
std::string Percent(float bar) {
  return std::to_string(static_cast<int>(bar * 100.f)) + "%";
}
}  // namespace

void UnlockRewardsProgressManager::OnEnable() {
  // Next and the chest stay dead until SlidersAnimation has run its bars.
  Interactable(NextButton, false);
  Interactable(ChestBoxButton, false);
  Show(BoxClickedMessagePanel, false);
  if (BoxClickedMessagePanel && BoxClickedMessagePanel->transform()->childCount() > 0)
    BoxMessageText = BoxClickedMessagePanel->transform()
                         ->GetChild(0)
                         ->gameObject()
                         ->GetComponent<engine::Text>();
  // Once only: a panel enabled again must not show its message twice per click.
  if (ChestBoxButton && !_boxListenerAdded) {
    _boxListenerAdded = true;
    // The listener holds a Ref and tests it, so a click after this component is gone does nothing.
    engine::Ref<UnlockRewardsProgressManager> self(this);
    ChestBoxButton->onClick.AddListener([self] {
      if (self) self->BoxImageClicked();
    });
  }

  using engine::Prefs;
  _isRainModeUnlocked = Prefs::GetInt(Constants::IsRainModeUnlocked, 0) == 1;
  _isSnowModeUnlocked = Prefs::GetInt(Constants::IsSnowModeUnlocked, 0) == 1;
  _isWinterMapUnlocked = Prefs::GetInt(Constants::IsWinterMapUnlocked, 0) == 1;
  _isSciFiMapUnlocked = Prefs::GetInt(Constants::IsSciFiMapUnlocked, 0) == 1;
  // Added as long long, since two large int counters could overflow an int; the clamp then brings
  // the sum back into int range.
  const long long won = static_cast<long long>(Prefs::GetInt(Constants::TotalGamesWon4Vs4, 0)) +
                        Prefs::GetInt(Constants::TotalGamesWonCampaign, 0);
  _totalGamesWon = static_cast<int>(std::clamp<long long>(won, 0, std::numeric_limits<int>::max()));

  const char* mapText = "Congratulations!! \n New Map Unlocked.";
  std::string box, text;
  // This chain alone fixes the order of rewards, not their size: with the header's defaults, snow
  // at 7 wins comes before the winter map at 5.
  if (!_isRainModeUnlocked) {
    _currentReward = rainmode;
    box = RainModeBox;
    text = "Congratulations!! \n Rain Mode Unlocked.";
    _winNeed = RainModeWinNeed, _cashNeed = RainCashNeed, _goldNeed = RainGoldNeed;
  } else if (!_isSnowModeUnlocked) {
    _currentReward = _snowMode;
    box = SnowModeBox;
    text = "Congratulations!! \n Snow Mode Unlocked.";
    _winNeed = SnowModeWinNeed, _cashNeed = SnowCashNeed, _goldNeed = SnowGoldNeed;
  } else if (!_isWinterMapUnlocked) {
    _currentReward = _winterMap;
    box = WinterMapBox;
    text = mapText;
    _winNeed = WinterMapWinNeed, _cashNeed = WinterMapCashNeed, _goldNeed = WinterMapGoldNeed;
  } else if (!_isSciFiMapUnlocked) {
    _currentReward = _scifiMap;
    box = SciFiBox;
    text = mapText;
    _winNeed = ScifiMapWinNeed, _cashNeed = SciFiMapCashNeed, _goldNeed = SciFiMapGoldNeed;
  } else {
    // With nothing left to unlock the screen closes itself and returns before a coroutine is
    // started.
    gameObject()->SetActive(false);
    Leave();
    return;
  }
  if (Box) Box->sprite = box;
  if (WhatIsUnlockedText) WhatIsUnlockedText->text = text;

  ShowButton(UnlockWithCashButton, false);
  ShowButton(UnlockWithGoldButton, false);
  ShowButton(UnlockWithGamesButton, false);
  _claimed = false;
  if (auto* rewards = AchievementPanelControler::GetInstance()) {
    // A negative total counts as no gain, so a bar never runs backwards.
    _cashIncrease = std::max(rewards->TotalCashVal, 0);
    _goldIncrease = std::max(rewards->TotalGoldVal, 0);
  }
  // The bars start from the totals less the latest gains. With 2400 cash, 600 of it new, and a
  // need of 3000, the cash bar starts at 0.6; with 2 wins and a need of 3, the win bar starts at
  // one third.
  if (WinFillImage)
    WinFillImage->SetFillAmount(Ratio(static_cast<long long>(_totalGamesWon) - 1, _winNeed));
  if (CashFillImage)
    CashFillImage->SetFillAmount(
        Ratio(static_cast<long long>(RemoteValueFetch::TotalCash) - _cashIncrease, _cashNeed));
  if (GoldFillImage)
    GoldFillImage->SetFillAmount(
        Ratio(static_cast<long long>(RemoteValueFetch::TotalGold) - _goldIncrease, _goldNeed));
  StartCoroutine(SlidersAnimation(static_cast<float>(_winNeed), static_cast<float>(_cashNeed),
                                  static_cast<float>(_goldNeed)));
}

// Runs the bars from their starting fill to the present totals, then opens the claim. Each bar
// moves by gain divided by need: 600 new cash against a need of 3000 adds 0.2, taking a bar from
// 0.6 to 0.8.
engine::Coroutine UnlockRewardsProgressManager::SlidersAnimation(float maxWin, float maxCash,
                                                                 float maxGold) {
  auto gain = [](float amount, float of) { return of > 0.f ? amount / of : 0.f; };
  const float winGain = gain(1.f, maxWin);
  const float cashGain = gain(static_cast<float>(_cashIncrease), maxCash);
  const float goldGain = gain(static_cast<float>(_goldIncrease), maxGold);
  // The starts are read once, before the loop changes the fills; reading them inside it would add
  // the gain again on each frame.
  const float winStart = WinFillImage ? WinFillImage->fillAmount() : 0.f;
  const float cashStart = CashFillImage ? CashFillImage->fillAmount() : 0.f;
  const float goldStart = GoldFillImage ? GoldFillImage->fillAmount() : 0.f;
  if (PercentageCashText) PercentageCashText->text = Percent(cashStart);
  if (PercentageGoldText) PercentageGoldText->text = Percent(goldStart);
  if (PercentageWinsText)
    PercentageWinsText->text =
        std::to_string(_totalGamesWon) + "/" + std::to_string(static_cast<int>(maxWin));
  // The starting values stay on screen for this wait before the bars move.
  co_await engine::WaitForSeconds{kBarWait};
  float time = 0.f;
  while (time < kBarRun) {
    // Capped: the bars end exactly on their end values.
    time = std::min(time + engine::Time::deltaTime, kBarRun);
    const float t = time / kBarRun;
    if (WinFillImage) WinFillImage->SetFillAmount(winStart + winGain * t);
    if (CashFillImage) CashFillImage->SetFillAmount(cashStart + cashGain * t);
    if (GoldFillImage) GoldFillImage->SetFillAmount(goldStart + goldGain * t);
    if (PercentageCashText && CashFillImage)
      PercentageCashText->text = Percent(CashFillImage->fillAmount());
    if (PercentageGoldText && GoldFillImage)
      PercentageGoldText->text = Percent(GoldFillImage->fillAmount());
    // The last step does not wait for another frame, so the buttons below appear together with the
    // finished bars.
    if (time < kBarRun) co_await engine::NextFrame{};
  }
  Interactable(NextButton, true);
  // A claim made while the bars were running has already hidden the buttons; going on would show
  // them again.
  if (_claimed) co_return;
  // The balances are read here, after the bars, so the buttons match what the player holds now.
  const bool cash = RemoteValueFetch::TotalCash >= _cashNeed;
  const bool gold = RemoteValueFetch::TotalGold >= _goldNeed;
  const bool wins = _totalGamesWon >= _winNeed;
  ShowButton(UnlockWithCashButton, cash);
  ShowButton(UnlockWithGoldButton, gold);
  ShowButton(UnlockWithGamesButton, wins);
  std::string message;
  // Wins come first in the message because that claim costs nothing, though affordable cash and
  // gold buttons are shown as well. With 4 wins of 7 and too little cash and gold, it reads "Need
  // 3 more wins to unlock".
  if (wins)
    message = "Unlock with wins";
  else if (cash && gold)
    message = "Unlock with cash or gold ";
  else if (cash)
    message = "Unlock with cash";
  else if (gold)
    message = "Unlock with gold ";
  else
    message = "Need " + std::to_string(_winNeed - _totalGamesWon) + " more wins to unlock";
  if (BoxMessageText) BoxMessageText->text = message;
  Interactable(ChestBoxButton, true);
}

bool UnlockRewardsProgressManager::Shown(const engine::Ref<engine::Button>& button) const {
  return button && button->gameObject()->activeSelf();
}

// The gate shared by the three claims. The flag is set before anything is paid or stored, so a
// second press, by whichever button, is turned away; an empty _currentReward means no reward has
// been picked yet.
bool UnlockRewardsProgressManager::BeginClaim() {
  if (_claimed || _currentReward.empty()) return false;
  _claimed = true;
  ShowButton(UnlockWithCashButton, false);
  ShowButton(UnlockWithGoldButton, false);
  ShowButton(UnlockWithGamesButton, false);
  return true;
}

// Expects the price to be taken off the balance in memory already. SetValues goes in as a callback
// so that the unlock is written as part of the same save.
void UnlockRewardsProgressManager::FinishPaidClaim() {
  // The unlock is on disk before the balance is written.
  RemoteValueFetch::SaveStoredItemPurchase([this] { SetValues(); });
  StartCoroutine(ShowConfetti());
}

void UnlockRewardsProgressManager::ClaimWithCash() {
  // The tests come before BeginClaim, so a refused press leaves the buttons shown and the reward
  // still open. A need of zero or less is refused: subtracting a negative one would add cash. With
  // 3500 cash and a need of 3000, 500 remain.
  if (_claimed || _cashNeed <= 0 || RemoteValueFetch::TotalCash < _cashNeed) return;
  if (!BeginClaim()) return;
  RemoteValueFetch::TotalCash -= _cashNeed;
  FinishPaidClaim();
}

void UnlockRewardsProgressManager::ClaimWithGold() {
  if (_claimed || _goldNeed <= 0 || RemoteValueFetch::TotalGold < _goldNeed) return;
  if (!BeginClaim()) return;
  RemoteValueFetch::TotalGold -= _goldNeed;
  FinishPaidClaim();
}

// No balance changes here, so the flag is written and saved directly, without the purchase save of
// the paid claims.
void UnlockRewardsProgressManager::ClaimWithGamesWin() {
  if (_claimed || _totalGamesWon < _winNeed) return;
  if (!BeginClaim()) return;
  SetValues();
  engine::Prefs::Save();
  StartCoroutine(ShowConfetti());
}

// Stores the unlock of the reward OnEnable picked, under the same key OnEnable reads, so the next
// opening moves on to the following reward. The static flag beside each key marks a first unlock
// for other code; a name that matches none of the four writes nothing.
void UnlockRewardsProgressManager::SetValues() {
  if (_currentReward == rainmode) {
    engine::Prefs::SetInt(Constants::IsRainModeUnlocked, 1);
    RainAndSnowModeManagerGameStarter::IsfirstRain = true;
  } else if (_currentReward == _snowMode) {
    engine::Prefs::SetInt(Constants::IsSnowModeUnlocked, 1);
    RainAndSnowModeManagerGameStarter::IsFirstSnow = true;
  } else if (_currentReward == _winterMap) {
    engine::Prefs::SetInt(Constants::IsWinterMapUnlocked, 1);
    MapPartsManager::WinterMapUnlockedForTheFirstTime = true;
  } else if (_currentReward == _scifiMap) {
    engine::Prefs::SetInt(Constants::IsSciFiMapUnlocked, 1);
    MapPartsManager::ScifiMapUnlockedForTheFirstTime = true;
  }
}

engine::Coroutine UnlockRewardsProgressManager::ShowConfetti() {
  Show(ConfettiAnimation, true);
  // After a claim the way out is NextPressedAfterAnimation, which also hides the confetti.
  Interactable(NextButton, false);
  co_await engine::WaitForSeconds{kConfettiSeconds};
}

void UnlockRewardsProgressManager::NextPressedAfterAnimation() {
  Show(ConfettiAnimation, false);
  Leave();
}

void UnlockRewardsProgressManager::NextButtonPressed() {
  // While the wins button is shown, Next claims the reward instead of leaving, so an earned reward
  // is not passed by. The claim hides that button, and a further press falls through to the test
  // below.
  if (Shown(UnlockWithGamesButton)) {
    ClaimWithGamesWin();
    return;
  }
  if (_claimed) return;  // the confetti's own button leaves
  Leave();
}

void UnlockRewardsProgressManager::BoxImageClicked() {
  // Taken before the claim below, which hides the buttons this looks at. It picks the sound:
  // normal when some claim is on offer, error when none is.
  const bool any =
      Shown(UnlockWithCashButton) || Shown(UnlockWithGoldButton) || Shown(UnlockWithGamesButton);
  if (ThisAudioSource) {
    ThisAudioSource->volume = 1.f;
    ThisAudioSource->PlayOneShot(any ? NormalClick : ErrorClick);
  }
  if (Shown(UnlockWithGamesButton)) {
    ClaimWithGamesWin();
    return;
  }
  Show(BoxClickedMessagePanel, true);
  // A new click restarts the time; otherwise the earlier timer would hide the message too soon.
  if (_messageHide) StopCoroutine(_messageHide);
  _messageHide = StartCoroutine(SetMessageFalse());
}

engine::Coroutine UnlockRewardsProgressManager::SetMessageFalse() {
  co_await engine::WaitForSeconds{kMessageSeconds};
  Show(BoxClickedMessagePanel, false);
}

void UnlockRewardsProgressManager::Leave() {
  // Several paths lead here, and a second call must not start another scene change.
  if (_left) return;
  _left = true;
  // The match's one save runs there, after its payout; the match's one flag keeps a save the
  // rewards screen has made already from being made again.
  if (auto* ui = UIManagerGameplay::GetInstance()) {
    ui->NewGamePressed();
    return;
  }
  // Without the gameplay UI the match is taken down here: normal time is restored and the match's
  // root object destroyed before the menu scene is asked for.
  engine::Time::timeScale = 1.f;
  if (auto* root = GameComponentsDoNotDestroy::GetInstance()) engine::Destroy(root->gameObject());
  engine::SceneManager::LoadScene(Constants::MainMenuScene);
  // The menus are drawn at the device's own size again.
  if (auto* resolution = ResolutionSetter::GetInstance()) resolution->GamePlayFinished();
}

const engine::MethodTable* UnlockRewardsProgressManager::Methods() const {
  using U = UnlockRewardsProgressManager;
  // Built on the first call and shared by all instances. The names are plain strings, so renaming
  // a method does not change its entry.
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("ClaimWithCash", &U::ClaimWithCash)
          .Add("ClaimWithGold", &U::ClaimWithGold)
          .Add("ClaimWithGamesWin", &U::ClaimWithGamesWin)
          .Add("NextButtonPressed", &U::NextButtonPressed)
          .Add("NextPressedAfterAnimation", &U::NextPressedAfterAnimation)
          .Add("BoxImageClicked", &U::BoxImageClicked);
  return &table;
}
