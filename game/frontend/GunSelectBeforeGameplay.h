#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class GameObject;
class Text;
}  // namespace engine
class GunUpgradeWarningDisplay;

// The pre-match gun choice: a campaign level warns once about a gun below the recommended one;
// the start press then passes the ammunition gate into the match.
class GunSelectBeforeGameplay : public engine::Component {
 public:
  static engine::Ref<GunSelectBeforeGameplay> Instance;
  static GunSelectBeforeGameplay* GetInstance();

  engine::Ref<engine::GameObject> UseButton;
  engine::Ref<engine::Button> CategorieSelectionPistol, CategorieSelectionRifle,
      CategorieSelectionSniper;
  engine::Ref<engine::GameObject> SelectionPanel;
  engine::Ref<engine::Text> SelectWeaponHeaderText;
  engine::Ref<engine::GameObject> YouCanCarryText, WeatherSelectionPanelBeforeGameplay,
      GunUpgradeWarningText, WrongGunWarningPanel;
  engine::Ref<GunUpgradeWarningDisplay> WarningInGunDetailsPanel, WarningInBigPanel;
  bool _WrongGunWarningPanleShownOnce = false;
  std::vector<engine::Ref<engine::GameObject>> ObjectsToSetFalseForUpgradeWarning;
  engine::Ref<engine::Button> StartGameButton;
  engine::Ref<engine::AudioSource> GameStartAudioSource;
  std::shared_ptr<engine::AudioClip> FightClip, NormalButtonClickClip;

  void Awake() override;
  void ShowGunSelectionPanel();
  // The wrong-gun warning once, then the ammunition gate: enough ammunition starts the match,
  // too little opens the low-ammunition panel and changes nothing else.
  void StartGamePressed();
  void IgnoreWarningAndStartGame();
  // In the campaign, the warning shows while the gun in use is below the level's recommended one,
  // and `thisDisplay` then pictures both guns. Positions outside `AllGuns` leave a picture as it
  // was.
  void CheckAndShowWarningPanel(int currentGunIndex,
                                const std::vector<engine::Ref<engine::GameObject>>& AllGuns,
                                GunUpgradeWarningDisplay* thisDisplay);
  // Puts the level's recommended gun on display.
  void ShowRecommendedGun();
  void UseButtonPressed();
  void ShowWarningForGunUpgrade(bool toshow);

  const engine::MethodTable* Methods() const override;
};
