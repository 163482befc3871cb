#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/input/Touch.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class Rigidbody;
class Transform;
}  // namespace engine

// Reads every touch of the screen each frame and gives each finger one role: the joystick, the
// view drag, the two shoot areas or the zoom slider; the reserved button areas keep their
// touches. The gyroscope turns the view too.
class JoyStickTouchManager : public engine::Component {
 public:
  static constexpr int kNoFinger = 100;
  static constexpr float kAnchorFollow = 0.35f;
  static constexpr float kDragExponent = 1.35f;
  static constexpr float kSniperPitchLimit = 55.f;
  static constexpr float kSniperYawLimit = 90.f;

  static engine::Ref<JoyStickTouchManager> Instance;
  static JoyStickTouchManager* GetInstance();

  engine::Touch _joystickTouch, _screenDragTouch, ShootTouch;
  engine::Ref<engine::Image> _selfImage;
  int _joystickFingerId = kNoFinger;
  int _screenDragFingerId = kNoFinger;
  int _shootingFingerId = kNoFinger;
  int _shooting2FingerId = kNoFinger;
  int _zoomInFingerId = kNoFinger;
  glm::vec2 eventData{0.f};
  glm::vec2 NewDraggingPosition{0.f};
  engine::Ref<engine::Rigidbody> PlayerRigidBody;
  glm::vec2 pos{0.f};
  bool _toDrag = false;
  bool _isDragging = false;
  engine::Ref<engine::RectTransform> WeaponSelectionPanel, ShootButtonRect, SmallShootButtonRect,
      SniperZoomSlider, GrenadeButtonRect;
  glm::vec2 _initPosition{0.f};
  glm::vec2 _mouseInitPos{0.f};
  engine::Ref<engine::Transform> PlayersTransform;
  engine::Ref<engine::Transform> CameraHolder;
  float DragSpeed = 0.f;
  glm::vec2 _difference{0.f};
  engine::Ref<engine::Camera> CanvasCam;
  engine::Ref<engine::Camera> WeaponCam;
  glm::vec2 _screenPositionInverse{0.f};
  bool _isPlayerMovable = true;
  bool _isScreenDragable = false;
  float _sniperZoomSensitivity = 1.f;
  bool _isCampaignSniperMode = false;
  glm::vec2 _initRotation{0.f};
  bool _gyroSupported = false;
  float tempDragSpeed = 1.f;

  void Start() override;
  void Update() override;

  void SetPlayerMovable(bool movable);
  void ResetTheJoystickAndViewDrag();
  void SetScreenDraggable(bool draggable) { _isScreenDragable = draggable; }
  void SetSensitivityForSniper(float value) { _sniperZoomSensitivity = value; }
  void DragTheView(glm::vec2 point);

 private:
  // False when the touch ends the handling of this frame's touches.
  bool Began(const engine::Touch& t);
  bool Moved(const engine::Touch& t);
  bool Stationary(const engine::Touch& t);
  bool Ended(const engine::Touch& t);
  void EndRolesOf(int fingerId);
  void EndJoystick();
  void EndDrag(bool tellAutoShoot);
  void Gyroscope();
  bool InsideActive(const engine::Ref<engine::RectTransform>& r, glm::vec2 p) const;
  bool Inside(const engine::Ref<engine::RectTransform>& r, glm::vec2 p) const;
  engine::Coroutine DragAnchor();

  engine::CoroutineHandle _anchor;
};
