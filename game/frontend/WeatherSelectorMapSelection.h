/*
 * Declares the component behind the weather choice. The argument-free public methods cover each
 * weather and each way of paying, while the private helpers take the same choices as flags: Unlock
 * is told which weather and which currency, Choose which weather.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace engine {
// Named here just through Ref and shared_ptr, so forward declarations are enough and the header
// stays light.
class AudioClip;
class AudioSource;
class Button;
class GameObject;
class Text;
}  // namespace engine

// The team match's weather panel: sunny, rain and (on the winter map) snow, rain and snow each
// unlocked per map for cash or gold.
class WeatherSelectorMapSelection : public engine::Component {
 public:
  static constexpr float kNoticeSeconds = 2.f;
  static constexpr float kDuckVolume = 0.1f;
  static constexpr float kDuckSeconds = 2.45f;

  engine::Ref<engine::Button> RainModeButton, SnowModeButton, RainWithCash, RainWithGold,
      SnowWithCash, SnowWithGold;
  engine::Ref<engine::GameObject> RainLockImage, SnowLockImage;
  engine::Ref<engine::GameObject> RainUnlockPanel, SnowUnlockPanel, RainPropertiesPanel,
      SnowPropertiesPanel;
  engine::Ref<engine::GameObject> RainUnlockedGlowImage, SnowUnlockedGlowImage;
  // One price for each pairing of weather and currency; zero until set from outside the
  // constructor.
  int RainModeCashPrice = 0, SnowModeCashPrice = 0, RainModeGoldPrice = 0, SnowModeGoldPrice = 0;
  engine::Ref<engine::Text> RainInsufficientText, SnowInsufficientText;
  engine::Ref<engine::AudioSource> _thisAudioSource;
  // Clips are held by shared ownership, so they live at least as long as this component holds
  // them.
  std::shared_ptr<engine::AudioClip> ErrorAudio, BuyAudio, PanelComingInAnimation;
  engine::Ref<engine::GameObject> MapSelectionPanel;

  void OnEnable() override;

  void SetSunnyMode();
  void SetRainMode();
  void SetSnowMode();
  void UnlockRainModeWithCash();
  void UnlockRainModeWithGold();
  void UnlockSnowModeWithCash();
  void UnlockSnowModeWithGold();
  void BackButtonPressed();
  void PlayPanelAnimationSound();

  const engine::MethodTable* Methods() const override;

 private:
  void ShowRain(bool unlocked);
  void ShowSnow(bool unlocked);
  void Unlock(bool snow, bool gold);
  void Choose(bool rain, bool snow);
  // The Ref is taken by value because a coroutine copies its parameters into its frame; a
  // reference could dangle after the first wait.
  engine::Coroutine ShowNotice(engine::Ref<engine::Text> notice);
  engine::CoroutineHandle _rainNotice, _snowNotice;
};
