#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
class MonsterController;
class WeaponButtonSelectionVisual;
namespace engine {
class Button;
class GameObject;
class Slider;
}  // namespace engine

// The in-game HUD.
class UIManagerGameplay : public engine::Component {
 public:
  static engine::Ref<UIManagerGameplay> Instance;
  static UIManagerGameplay* GetInstance();

  engine::Ref<MonsterController> Player;
  int _playersTotalKills = 0;
  int _opponentsTotalKills = 0;
  engine::Ref<engine::Button> ReloadButton;
  engine::Ref<engine::GameObject> GrenadeTrajectoryLine;
  engine::Ref<WeaponButtonSelectionVisual> PistolSelectionButton, RifleSelectionButton,
      SniperSelectionButton, GrenadeSelectionButton;
  engine::Ref<engine::Button> AimButton, SitButton;
  engine::Ref<engine::Slider> SniperZoomSlider;
  engine::Ref<engine::GameObject> SniperZoomInSliderGuide;
  void SniperZoom() {}
  bool ZoomSliderShown = false;

  void PlayerDied() {}
  void ShowZoomSlider(bool show) { ZoomSliderShown = show; }
  void OpponentDied() {}
};
