#include "combat/JoyStickTouchManager.h"

#include <cmath>

#include "combat/AutoShootManager.h"
#include "combat/FPSController.h"
#include "combat/JoystickPositioner.h"
#include "combat/PlayerBoyController.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/presentation/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "frontend/SettingsMainMenu.h"
#include "match/GameManager.h"
#include "match/GameModeManager.h"
#include "match/LevelDesigner.h"

engine::Ref<JoyStickTouchManager> JoyStickTouchManager::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { JoyStickTouchManager::Instance = nullptr; });

constexpr float kSensitivityOffset = 30.f;
constexpr float kSensitivityScale = 7500.f;

float Half(float degrees) {
  return degrees > 180.f ? degrees - 360.f : degrees;
}

float Shape(float d) {
  return (d < 0.f ? -1.f : 1.f) * std::pow(std::abs(d), JoyStickTouchManager::kDragExponent);
}

void Fire() {
  if (auto* body = PlayerBoyController::GetInstance()) body->Shoot(true);
}

AutoShootManager* AutoShoot() {
  return engine::FindObjectOfType<AutoShootManager>();
}
}  // namespace

JoyStickTouchManager* JoyStickTouchManager::GetInstance() {
  return engine::CachedInstance(Instance);
}

void JoyStickTouchManager::Start() {
  _selfImage = GetComponent<engine::Image>();
  engine::Input::multiTouchEnabled = true;
  if (engine::Input::isGyroAvailable()) {
    _gyroSupported = true;
    engine::Input::gyro().enabled = true;
  }
  if (GameModeManager::GameMode == Constants::GameMode4vs4) _isScreenDragable = true;
  DragSpeed =
      (static_cast<float>(SettingsMainMenu::SENSITIVITY) + kSensitivityOffset) / kSensitivityScale;
  _screenPositionInverse = {1000.f / static_cast<float>(engine::Screen::height),
                            2000.f / static_cast<float>(engine::Screen::width)};
  if (CameraHolder) {
    glm::vec3 e = CameraHolder->localEulerAngles();
    _initRotation = {Half(e.x), Half(e.y)};
  }
  _isPlayerMovable = true;
  if (GameModeManager::GameMode == Constants::GameModeCampaign) {
    const std::string& type = LevelDesigner::CurrentLevelType;
    if (type == "SniperMode" || type == "safeguardMode") _isPlayerMovable = false;
    if (type == "SniperMode") _isCampaignSniperMode = true;
  }
}

void JoyStickTouchManager::SetPlayerMovable(bool movable) {
  _isPlayerMovable = movable;
  if (auto* body = Ostrel::FPSController::GetInstance()) body->IsPlayerWalking = movable;
  GameManager* game = GameManager::GetInstance();
  if (game && game->JoystickCanvas) {
    if (auto* canvas = game->JoystickCanvas->GetComponent<engine::Canvas>())
      canvas->SetEnabled(movable);
  }
}

void JoyStickTouchManager::ResetTheJoystickAndViewDrag() {
  int count = engine::Input::touchCount();
  for (int i = 0; i < count; ++i) {
    engine::Touch t = engine::Input::GetTouch(i);
    if (t.fingerId == _joystickFingerId) EndJoystick();
    if (t.fingerId == _screenDragFingerId) EndDrag(true);
  }
}

bool JoyStickTouchManager::Inside(const engine::Ref<engine::RectTransform>& r, glm::vec2 p) const {
  return r && engine::RectTransformUtility::RectangleContainsScreenPoint(r.get(), p, nullptr);
}

bool JoyStickTouchManager::InsideActive(const engine::Ref<engine::RectTransform>& r,
                                        glm::vec2 p) const {
  return r && r->gameObject()->activeInHierarchy() && Inside(r, p);
}

void JoyStickTouchManager::Update() {
  GameManager* game = GameManager::GetInstance();
  if (!game || game->IsGameFinished || game->IsUserDead || !game->GamePlayStarted ||
      engine::Time::timeScale == 0.f)
    return;
  tempDragSpeed = GameManager::IsUsingScope ? _sniperZoomSensitivity : 1.f;
  int count = engine::Input::touchCount();
  for (int i = 0; i < count; ++i) {
    engine::Touch t = engine::Input::GetTouch(i);
    eventData = t.position;
    bool goOn = true;
    switch (t.phase) {
      case engine::TouchPhase::Began:
        goOn = Began(t);
        break;
      case engine::TouchPhase::Moved:
        goOn = Moved(t);
        break;
      case engine::TouchPhase::Stationary:
        goOn = Stationary(t);
        break;
      // A cancelled touch lifts like an ended one: ignored, it would keep its role for good.
      case engine::TouchPhase::Ended:
      case engine::TouchPhase::Canceled:
        goOn = Ended(t);
        break;
    }
    if (!goOn) break;
  }
  // A lift missed during a pause or a death would otherwise keep its role for the next finger.
  if (count == 0) {
    if (_joystickFingerId != kNoFinger) EndJoystick();
    if (_screenDragFingerId != kNoFinger) EndDrag(_screenDragFingerId != _shootingFingerId);
    _shootingFingerId = _shooting2FingerId = _zoomInFingerId = kNoFinger;
  }
  Gyroscope();
}

void JoyStickTouchManager::EndJoystick() {
  _joystickFingerId = kNoFinger;
  if (auto* positioner = JoystickPositioner::GetInstance()) positioner->OnFingerUp();
}

void JoyStickTouchManager::EndDrag(bool tellAutoShoot) {
  if (tellAutoShoot)
    if (auto* snap = AutoShoot()) snap->ScreenMoveEnded();
  _isDragging = false;
  _toDrag = false;
  _screenDragFingerId = kNoFinger;
}

// A finger id that begins again lost its last lift: that lift is carried out first.
void JoyStickTouchManager::EndRolesOf(int id) {
  if (_joystickFingerId == id) EndJoystick();
  if (_zoomInFingerId == id) _zoomInFingerId = kNoFinger;
  bool shooting = _shootingFingerId == id;
  if (shooting) _shootingFingerId = kNoFinger;
  if (_shooting2FingerId == id) _shooting2FingerId = kNoFinger;
  if (_screenDragFingerId == id) EndDrag(!shooting);
}

bool JoyStickTouchManager::Began(const engine::Touch& t) {
  EndRolesOf(t.fingerId);
  glm::vec2 p = t.position;
  auto* area = _selfImage ? _selfImage->GetComponent<engine::RectTransform>() : nullptr;
  if (_isPlayerMovable && area &&
      engine::RectTransformUtility::RectangleContainsScreenPoint(area, p, CanvasCam.get())) {
    _joystickFingerId = t.fingerId;
    if (auto* positioner = JoystickPositioner::GetInstance()) positioner->OnTouched(p);
    return true;
  }
  if (Inside(WeaponSelectionPanel, p)) return false;
  if (InsideActive(ShootButtonRect, p)) {
    _shootingFingerId = t.fingerId;
    Fire();
    return false;
  }
  if (InsideActive(SmallShootButtonRect, p)) {
    _shooting2FingerId = t.fingerId;
    Fire();
    return false;
  }
  if (InsideActive(SniperZoomSlider, p)) {
    _zoomInFingerId = t.fingerId;
    return false;
  }
  if (Inside(GrenadeButtonRect, p)) return false;
  if (_screenDragFingerId == kNoFinger) {
    _toDrag = true;
    _initPosition = NewDraggingPosition = p;
    _screenDragFingerId = t.fingerId;
    if (_anchor) StopCoroutine(_anchor);
    _anchor = StartCoroutine(DragAnchor());
    if (auto* snap = AutoShoot()) snap->ScreenMoveStarted();
  }
  return true;
}

bool JoyStickTouchManager::Moved(const engine::Touch& t) {
  glm::vec2 p = t.position;
  if (t.fingerId == _joystickFingerId && _isPlayerMovable) {
    if (auto* positioner = JoystickPositioner::GetInstance()) positioner->OnDrag(p);
  } else if (t.fingerId == _screenDragFingerId) {
    NewDraggingPosition = p;
    DragTheView(p);
    _isDragging = true;
  }
  if (t.fingerId == _shooting2FingerId) {
    Fire();
    return false;
  }
  if (t.fingerId == _zoomInFingerId) return false;
  if (t.fingerId == _shootingFingerId) Fire();
  return true;
}

bool JoyStickTouchManager::Stationary(const engine::Touch& t) {
  glm::vec2 p = t.position;
  if (t.fingerId == _joystickFingerId && _isPlayerMovable) {
    if (auto* positioner = JoystickPositioner::GetInstance()) positioner->OnDrag(p);
  } else if (t.fingerId == _zoomInFingerId) {
    return false;
  } else if (t.fingerId == _screenDragFingerId) {
    NewDraggingPosition = p;
    DragTheView(p);
    _isDragging = true;
  }
  if (t.fingerId == _shootingFingerId) Fire();
  if (t.fingerId == _shooting2FingerId) Fire();
  return true;
}

bool JoyStickTouchManager::Ended(const engine::Touch& t) {
  int id = t.fingerId;
  if (id == _joystickFingerId) {
    EndJoystick();
  } else if (id == _zoomInFingerId) {
    _zoomInFingerId = kNoFinger;
    return false;
  } else if (id == _shootingFingerId) {
    _shootingFingerId = kNoFinger;
    if (id == _screenDragFingerId) {
      EndDrag(false);
      return true;
    }
  } else if (id == _shooting2FingerId) {
    _shooting2FingerId = kNoFinger;
  }
  if (id == _screenDragFingerId) EndDrag(true);
  return true;
}

engine::Coroutine JoyStickTouchManager::DragAnchor() {
  while (_toDrag) {
    if (_isDragging) _initPosition += (NewDraggingPosition - _initPosition) * kAnchorFollow;
    co_await engine::NextFrame{};
  }
  _initPosition = NewDraggingPosition;
}

void JoyStickTouchManager::DragTheView(glm::vec2 point) {
  if (!_isScreenDragable || !CameraHolder) return;
  glm::vec2 d = (point - _initPosition) * _screenPositionInverse;
  _difference = {Shape(d.x), Shape(d.y)};
  tempDragSpeed = GameManager::IsUsingScope ? _sniperZoomSensitivity : 1.f;
  float s = DragSpeed * tempDragSpeed;
  if (_isCampaignSniperMode) {
    glm::vec3 e = CameraHolder->localEulerAngles();
    float pitch = Half(e.x - _difference.y * s);
    float yaw = Half(e.y + _difference.x * s);
    pitch =
        glm::clamp(pitch, _initRotation.x - kSniperPitchLimit, _initRotation.x + kSniperPitchLimit);
    yaw = glm::clamp(yaw, _initRotation.y - kSniperYawLimit, _initRotation.y + kSniperYawLimit);
    CameraHolder->SetLocalEulerAngles({pitch, yaw, 0.f});
    return;
  }
  auto* body = PlayerBoyController::GetInstance();
  if (body && body->SittingToReload) return;
  glm::vec3 e = CameraHolder->eulerAngles();
  CameraHolder->SetEulerAngles({e.x - _difference.y * s, e.y + _difference.x * s, 0.f});
}

// The rate is taken as degrees for the frame, as the controls were tuned.
void JoyStickTouchManager::Gyroscope() {
  if (!_gyroSupported || !_isScreenDragable || !CameraHolder) return;
  glm::vec3 rate = engine::Input::gyro().rotationRateUnbiased;
  CameraHolder->Rotate({-rate.x * tempDragSpeed, -rate.y * tempDragSpeed, 0.f});
  glm::vec3 e = CameraHolder->eulerAngles();
  CameraHolder->SetEulerAngles({e.x, e.y, 0.f});
}
