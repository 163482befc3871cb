#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

class MonsterController;
namespace Ostrel {
class FPSController;
}  // namespace Ostrel
class WeaponButtonSelectionVisual;
namespace engine {
class Button;
class Camera;
class GameObject;
class Image;
class Material;
class Slider;
class Text;
}  // namespace engine

// The in-match HUD: start of play and the 4-second grace, the two teams' kill counters, pause,
// the two-press exit, the match statistics' save, the sniper zoom, the fade-in and the gun hint.
class UIManagerGameplay : public engine::Component {
 public:
  static constexpr float kGrace = 4.f;
  static constexpr float kExitWindow = 1.f;
  static constexpr float kFadeIn = 6.f;
  static constexpr float kGunHint = 15.f;

  static engine::Ref<UIManagerGameplay> Instance;
  static UIManagerGameplay* GetInstance();

  int _playersTotalKills = 0;
  int _opponentsTotalKills = 0;
  engine::Ref<engine::Text> PlayersKills, OpponenetsKills;
  engine::Ref<engine::Camera> MainCamera, DeadShowCamera;
  engine::Ref<engine::GameObject> JoystickCanvas, ControllerButtonsCanvas, GunSelectionPanel;
  engine::Ref<engine::GameObject> FightBeforeCoroutineButton, StartingTextObject;
  engine::Ref<engine::Text> GameStarterCountdown;
  engine::Ref<engine::GameObject> ExitGameConfirmation;
  engine::Ref<Ostrel::FPSController> PlayersFpsController;
  engine::Ref<engine::Slider> SniperZoomSlider;
  engine::CoroutineHandle GameStarterCoroutine;
  engine::Ref<MonsterController> Player;
  engine::Ref<engine::GameObject> Joystick, LastRemainingSoldiersDirectionObject;
  engine::Ref<engine::Text> WaitingForHostagesText;
  engine::Ref<engine::Image> InitialBlackScreenImage;
  std::shared_ptr<engine::Material> RainDropMaterial;
  bool _exitingGame = false;
  engine::Ref<engine::GameObject> SniperZoomInSliderGuide;
  engine::Ref<engine::Button> ReloadButton, AimButton;
  engine::Ref<engine::GameObject> GunChangeGuideObject;
  engine::Ref<engine::Text> FpsAndGraphicsTestText;
  engine::Ref<engine::GameObject> FrameRateFPSDisplayTextObject, HealthKitButton;
  engine::Ref<engine::GameObject> GrenadeTrajectoryLine;
  engine::Ref<engine::Text> GrenadeNumbersInGrenadeButtonText;
  engine::Ref<WeaponButtonSelectionVisual> PistolSelectionButton, RifleSelectionButton,
      SniperSelectionButton, GrenadeSelectionButton;
  engine::Ref<engine::Button> SitButton;
  bool ZoomSliderShown = false;

  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;

  void RevivePlayerForTheFirstTime();
  void StartGameManually();
  void PlayerDied();
  void OpponentDied();
  void NewGamePressed();
  void PauseGame();
  void SniperZoom();
  void ShowZoomSlider(bool show);
  int GetPlayersTotalKills() const { return _playersTotalKills; }
  int GerOpponentsKills() const { return _opponentsTotalKills; }
  // Folds the match statistics into the saved state, once per match.
  void SaveMatchStatistics();

  // The gameplay sound manager's empty-gun sound, unless it is sounding already.
  void PlayEmptyBulletSound();
  // Counts `text` from `from` to `to` in whole numbers over one second.
  void UpdateTextAnimation(engine::Text* text, int from, int to);
  void DebugPlayersPosition();
  void SetResolutionForTesting(float value);
  void SetGraphicsSettingForTest() {}
  void SetTargetFrameRateForTesting() {}

  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine StartGamPlay();
  engine::Coroutine ExitWindow();
  engine::Coroutine FadeIn();
  engine::Coroutine GunHint();
  engine::Coroutine CountText(engine::Ref<engine::Text> text, int from, int to);
};
