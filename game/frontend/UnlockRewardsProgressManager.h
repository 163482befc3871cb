#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/presentation/AudioClip.h"
#include "engine/presentation/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The post-match unlock progress: how close the player is to the next locked reward (rain,
// snow, the winter map, the science-fiction map) in games won, cash and gold, and its claim.
class UnlockRewardsProgressManager : public engine::Component {
 public:
  static constexpr float kBarRun = 1.3f;
  static constexpr float kBarWait = 5.f;
  static constexpr float kConfettiSeconds = 4.f;
  static constexpr float kMessageSeconds = 3.f;

  int RainModeWinNeed = 3, RainCashNeed = 3000, RainGoldNeed = 300;
  int SnowModeWinNeed = 7, SnowCashNeed = 5000, SnowGoldNeed = 500;
  int WinterMapWinNeed = 5, WinterMapCashNeed = 10000, WinterMapGoldNeed = 1000;
  int ScifiMapWinNeed = 10, SciFiMapCashNeed = 20000, SciFiMapGoldNeed = 2000;

  bool _isRainModeUnlocked = false, _isSnowModeUnlocked = false, _isWinterMapUnlocked = false,
       _isSciFiMapUnlocked = false;
  const std::string rainmode = "rain", _snowMode = "snow", _winterMap = "wintermap",
                    _scifiMap = "scifimap";
  std::string _currentReward;

  engine::Ref<engine::Button> UnlockWithCashButton, UnlockWithGoldButton, UnlockWithGamesButton,
      NextButton, ChestBoxButton;
  engine::Ref<engine::Image> Box;
  std::string RainModeBox, SnowModeBox, WinterMapBox, SciFiBox;
  engine::Ref<engine::Image> WinFillImage, CashFillImage, GoldFillImage;
  engine::Ref<engine::Text> PercentageWinsText, PercentageCashText, PercentageGoldText;
  engine::Ref<engine::Text> MaxWinNeedValText, MaxCashNeedText, MaxGoldNeedText;
  engine::Ref<engine::Text> TopPanelTotalCash, TopPanelTotalGold;
  int _totalGamesWon = 0;
  int _cashIncrease = 0, _goldIncrease = 0;
  engine::Ref<engine::GameObject> ConfettiAnimation;
  engine::Ref<engine::Text> WhatIsUnlockedText;
  engine::Ref<engine::GameObject> BoxClickedMessagePanel;
  engine::Ref<engine::Text> BoxMessageText;
  engine::Ref<engine::AudioSource> ThisAudioSource;
  std::shared_ptr<engine::AudioClip> NormalClick, ErrorClick;

  void OnEnable() override;

  // Each claim tests its balance (or wins) at the press and claims once: the first hides the
  // three buttons, the item is stored before the balance is saved.
  void ClaimWithCash();
  void ClaimWithGold();
  void ClaimWithGamesWin();
  void NextButtonPressed();
  void NextPressedAfterAnimation();
  void BoxImageClicked();
  void SetValues();

  bool claimed() const { return _claimed; }
  int winNeed() const { return _winNeed; }
  int cashNeed() const { return _cashNeed; }
  int goldNeed() const { return _goldNeed; }

  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine SlidersAnimation(float maxWin, float maxCash, float maxGold);
  engine::Coroutine ShowConfetti();
  engine::Coroutine SetMessageFalse();
  bool Shown(const engine::Ref<engine::Button>& button) const;
  // Marks the reward claimed and hides the three buttons; false when already claimed.
  bool BeginClaim();
  void FinishPaidClaim();
  void Leave();

  int _winNeed = 1, _cashNeed = 0, _goldNeed = 0;
  bool _claimed = false;
  bool _boxListenerAdded = false;
  bool _left = false;
  engine::CoroutineHandle _messageHide;
};
