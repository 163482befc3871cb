#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class GameObject;
class Text;
}  // namespace engine

// The "GameStarter" scene's controller: which panel opens first, the menu music, the ledger,
// the ammunition gate before a match, the wallet pulse and the way back to the main menu.
class BeforeGameStartsSettings : public engine::Component {
 public:
  // Starts before the scene's start-up component, which clears the just-unlocked flag read here.
  static constexpr int kExecutionOrder = -10;

  static engine::Ref<BeforeGameStartsSettings> Instance;
  static BeforeGameStartsSettings* GetInstance();
  static int CurrentLevel;
  static bool IsLevelModePlaying;

  engine::Ref<engine::GameObject> LowAmmoWarningPanel, MapSelectionPanel,
      FourVsFourmapSelectionPanel, NewLevelsModeObject, WeatherSelectionPanel;
  std::vector<engine::Ref<engine::GameObject>> CashForAnimation, GoldForAnimation;
  engine::Ref<engine::AudioSource> UnlockAnimationAudioSource;
  engine::Ref<engine::GameObject> LevelButtons, ModeSelectionPanel;
  engine::Ref<engine::Text> TotalCash, TotalGold;

  void Start() override;
  // The start button: a match only with enough spare ammunition, else the low-ammunition panel.
  void StartGame();
  void UpdateTextAndGold(bool IsCash);
  void GoToMainMenu();
  void BackButtonFromArsenalPressed();
  void PlayUnlockedAnimationAudio();
  void PrivacyPolicyLink();

  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine GoToMainMenuSequence();
  engine::Coroutine BloopAnimation(engine::Ref<engine::GameObject> target);
};
