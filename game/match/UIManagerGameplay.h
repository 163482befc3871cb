#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
class MonsterController;
namespace engine {
class Button;
class GameObject;
class Material;
}  // namespace engine

// The in-game HUD.
class UIManagerGameplay : public engine::Component {
 public:
  static engine::Ref<UIManagerGameplay> Instance;
  static UIManagerGameplay* GetInstance();

  engine::Ref<MonsterController> Player;
  int _playersTotalKills = 0;
  int _opponentsTotalKills = 0;
  engine::Ref<engine::Button> ReloadButton, AimButton;
  engine::Ref<engine::GameObject> GrenadeTrajectoryLine;
  std::shared_ptr<engine::Material> RainDropMaterial;
  bool ZoomSliderShown = false;

  void PlayerDied() {}
  void ShowZoomSlider(bool show) { ZoomSliderShown = show; }
  void OpponentDied() {}
};
