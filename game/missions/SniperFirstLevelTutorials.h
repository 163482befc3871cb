#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Transform;
}  // namespace engine

// The first sniper level's guided steps: drag the view, put the crosshair on an enemy, aim,
// zoom fully in and shoot, with the aim and shoot buttons pulsing when they are the move to
// make. In any other level it disables itself at creation.
class SniperFirstLevelTutorials : public engine::Component {
 public:
  static engine::Ref<SniperFirstLevelTutorials> Instance;
  static SniperFirstLevelTutorials* GetInstance();

  engine::Ref<engine::GameObject> MainCamera;
  engine::Ref<engine::Image> AimButtonAnimationImage, ShootButtonAnimationImage;
  engine::Ref<engine::Animator> AimAnimator, ShootButtonAnimator;
  bool _currentAnimState = false;
  engine::Ref<engine::GameObject> ZoominSliderGuide;
  bool _isShowingSliderGuide = false;
  bool _toBloopShoot = false;
  bool _showAimBloopCompulsary = false;
  bool _isTutorialForDrag = false;
  glm::vec2 _initMousePos{0.f}, _currentMousePosition{0.f}, _totalDragTravelled{0.f};
  bool _recordTrack = false;
  float _screenWidth = 0.f, _screenHeight = 0.f;
  engine::Ref<engine::GameObject> SetCursorOnEnemyPanel, ScreenDragTutorialObject;
  engine::Ref<engine::Transform> ScreenDragTutPos1;

  void Awake() override;
  void Start() override;
  void Update() override;

  void TutorialModeAimPressed();
  void ZoomSliderMovedDuringTutorial();
  void FirstEnemyKilled();
  void SetCursorOkayPressed();
  void SetToBloopShoot(bool value) { _toBloopShoot = value; }
  const engine::MethodTable* Methods() const override;

 private:
  engine::Coroutine BeginDragStep();
  engine::Coroutine ShowCursorPanel();
  void TrackDrag();
  void EndDragStep();
  void UpdatePulses();
  void SetAimPulse(bool on);
  void SetShootPulse(bool on);
  bool _running = false;
  bool _dragDone = false;
};
