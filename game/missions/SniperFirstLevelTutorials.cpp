#include "missions/SniperFirstLevelTutorials.h"

#include <cmath>

#include "combat/JoyStickTouchManager.h"
#include "combat/PlayerBoyController.h"
#include "combat/Weapon.h"
#include "combat/WeaponSwitch.h"
#include "core/Constants.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/Camera.h"
#include "engine/presentation/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "match/GameManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "match/StartGamePlayManager.h"
#include "match/UIManagerGameplay.h"
#include "missions/SniperLevelBotsManager.h"
#include "missions/SniperLevelManager.h"

engine::Ref<SniperFirstLevelTutorials> SniperFirstLevelTutorials::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { SniperFirstLevelTutorials::Instance = nullptr; });

constexpr float kDragHintDelay = 0.2f;
constexpr float kCursorPanelDelay = 0.5f;
constexpr float kTutorialZoomSensitivity = 0.1f;
constexpr std::uint32_t kIgnoreAndPlayer =
    (1u << Constants::IgnoreRaycastLayer) | (1u << Constants::PlayerLayer);
// Not aiming, the ray meets the enlarged snap boxes; aiming, it skips them for the bot itself.
constexpr std::uint32_t kSnapMask = ~kIgnoreAndPlayer;
constexpr std::uint32_t kBotMask = ~(kIgnoreAndPlayer | (1u << Constants::SnapLayer));

void ShowButton(const engine::Ref<engine::Button>& b, bool shown) {
  if (b) b->gameObject()->SetActive(shown);
}

void ShowReloadAndAim(bool shown) {
  if (auto* hud = UIManagerGameplay::GetInstance()) {
    ShowButton(hud->ReloadButton, shown);
    ShowButton(hud->AimButton, shown);
  }
}

bool PlayerAiming() {
  auto* guns = WeaponSwitch::GetInstance();
  engine::GameObject* current = guns ? guns->GetCurrentWeaponObject() : nullptr;
  auto* weapon = current ? current->GetComponent<Ostrel::Weapon>() : Ostrel::Weapon::GetInstance();
  return weapon && weapon->_isAiming;
}

bool RayAhead(const engine::GameObject& from, std::uint32_t mask, engine::RaycastHit& hit) {
  const engine::Transform* view = from.transform();
  return engine::Physics::Raycast(view->position(), view->forward(), hit,
                                  engine::Physics::kInfinity, mask);
}
}  // namespace

SniperFirstLevelTutorials* SniperFirstLevelTutorials::GetInstance() {
  return engine::CachedInstance(Instance);
}

void SniperFirstLevelTutorials::Awake() {
  const auto* record = LevelDesigner::CurrentLevelDetails.get();
  _running = record && record->IsFirstLevelOfThisType &&
             LevelDesigner::CurrentLevelType == LevelDesigner::SniperMode;
  if (!_running) SetEnabled(false);
}

void SniperFirstLevelTutorials::Start() {
  Instance = this;
  if (auto* touch = JoyStickTouchManager::GetInstance()) touch->SetScreenDraggable(true);
  ShowReloadAndAim(false);
  _screenWidth = static_cast<float>(engine::Screen::width);
  _screenHeight = static_cast<float>(engine::Screen::height);
  StartCoroutine(BeginDragStep());
}

engine::Coroutine SniperFirstLevelTutorials::BeginDragStep() {
  while (StartGamePlayManager::WaitForGameToStart) co_await engine::NextFrame{};
  co_await engine::WaitForSeconds{kDragHintDelay};
  if (ScreenDragTutorialObject) {
    ScreenDragTutorialObject->SetActive(true);
    if (ScreenDragTutPos1)
      ScreenDragTutorialObject->transform()->SetPosition(ScreenDragTutPos1->position());
  }
  _isTutorialForDrag = true;
  if (engine::Camera* camera = engine::Camera::main()) MainCamera = camera->gameObject();
}

void SniperFirstLevelTutorials::Update() {
  auto* game = GameManager::GetInstance();
  if (!game || !game->GamePlayStarted) return;
  if (_isTutorialForDrag) {
    if (auto* hud = UIManagerGameplay::GetInstance()) ShowButton(hud->AimButton, false);
    TrackDrag();
  } else if (_dragDone) {
    UpdatePulses();
  }
}

void SniperFirstLevelTutorials::TrackDrag() {
  const glm::vec2 mouse(engine::Input::mousePosition());
  if (engine::Input::GetMouseButtonDown(0)) {
    _initMousePos = mouse;
    _totalDragTravelled = glm::vec2(0.f);
    _recordTrack = true;
  }
  if (!_recordTrack || !engine::Input::GetMouseButton(0)) return;
  _currentMousePosition = mouse;
  _totalDragTravelled += glm::abs(_currentMousePosition - _initMousePos);
  _initMousePos = _currentMousePosition;
  if (_totalDragTravelled.x > _screenWidth / 3.f || _totalDragTravelled.y > _screenHeight / 3.f)
    EndDragStep();
}

void SniperFirstLevelTutorials::EndDragStep() {
  _recordTrack = false;
  if (ScreenDragTutorialObject) ScreenDragTutorialObject->SetActive(false);
  _isTutorialForDrag = false;
  _dragDone = true;
  ShowReloadAndAim(false);
  StartCoroutine(ShowCursorPanel());
}

engine::Coroutine SniperFirstLevelTutorials::ShowCursorPanel() {
  co_await engine::WaitForSeconds{kCursorPanelDelay};
  if (SetCursorOnEnemyPanel) SetCursorOnEnemyPanel->SetActive(true);
  if (auto* touch = JoyStickTouchManager::GetInstance(); touch && touch->CameraHolder)
    touch->CameraHolder->SetLocalEulerAngles(glm::vec3(0.f));
  engine::Time::timeScale = 0.f;
}

void SniperFirstLevelTutorials::SetCursorOkayPressed() {
  if (!_running) return;
  engine::Time::timeScale = 1.f;
  if (SetCursorOnEnemyPanel) SetCursorOnEnemyPanel->SetActive(false);
  if (auto* hud = UIManagerGameplay::GetInstance()) ShowButton(hud->AimButton, true);
  if (auto* level = SniperLevelManager::GetInstance())
    for (const auto& bot : level->AllBots)
      if (auto* b = bot ? bot->GetComponent<SniperLevelBotsManager>() : nullptr;
          b && b->PointerArrow)
        b->PointerArrow->SetActive(true);
}

void SniperFirstLevelTutorials::UpdatePulses() {
  if (!MainCamera) return;
  engine::RaycastHit hit;
  if (!PlayerAiming()) {
    const bool onTarget =
        RayAhead(*MainCamera, kSnapMask, hit) && (hit.tag() == Constants::OpponentsBodyForSnap ||
                                                  hit.tag() == Constants::OpponentsHeadForSnap);
    SetAimPulse(onTarget);
    return;
  }
  if (!_showAimBloopCompulsary) SetAimPulse(false);
  if (_toBloopShoot && RayAhead(*MainCamera, kBotMask, hit))
    SetShootPulse(hit.tag() == Constants::OpponentsHead || hit.tag() == Constants::OpponentsTag);
}

void SniperFirstLevelTutorials::SetAimPulse(bool on) {
  if (on == _currentAnimState) return;
  _currentAnimState = on;
  if (AimAnimator) AimAnimator->SetEnabled(on);
  if (AimButtonAnimationImage) AimButtonAnimationImage->gameObject()->SetActive(on);
}

void SniperFirstLevelTutorials::SetShootPulse(bool on) {
  if (!ShootButtonAnimator || ShootButtonAnimator->enabled() == on) return;
  ShootButtonAnimator->SetEnabled(on);
  if (ShootButtonAnimationImage) ShootButtonAnimationImage->gameObject()->SetActive(on);
}

void SniperFirstLevelTutorials::TutorialModeAimPressed() {
  if (!_running) return;
  if (ZoominSliderGuide) ZoominSliderGuide->SetActive(true);
  // The slider's change sets the zoom and its own drag speed: the guide's slower speed is set
  // after it, so it holds until the finger moves the slider.
  if (auto* hud = UIManagerGameplay::GetInstance(); hud && hud->SniperZoomSlider)
    hud->SniperZoomSlider->SetValue(hud->SniperZoomSlider->maxValue() / 2.f);
  if (auto* touch = JoyStickTouchManager::GetInstance())
    touch->_sniperZoomSensitivity = kTutorialZoomSensitivity;
  _isShowingSliderGuide = true;
  _toBloopShoot = true;
  _showAimBloopCompulsary = false;
}

void SniperFirstLevelTutorials::ZoomSliderMovedDuringTutorial() {
  if (!_running || !_isShowingSliderGuide) return;
  auto* hud = UIManagerGameplay::GetInstance();
  if (!hud || !hud->SniperZoomSlider) return;
  // Only the very end of the slider completes the guide.
  if (hud->SniperZoomSlider->value() != hud->SniperZoomSlider->maxValue()) return;
  if (ZoominSliderGuide) ZoominSliderGuide->SetActive(false);
  if (auto* body = PlayerBoyController::GetInstance()) ShowButton(body->ShootButton, true);
  _isShowingSliderGuide = false;
  _toBloopShoot = true;
}

void SniperFirstLevelTutorials::FirstEnemyKilled() {
  if (!_running) return;
  _showAimBloopCompulsary = true;
  if (auto* hud = UIManagerGameplay::GetInstance(); hud && hud->SniperZoomSlider)
    hud->SniperZoomSlider->gameObject()->SetActive(false);
  SetShootPulse(false);
  SetAimPulse(true);
}

const engine::MethodTable* SniperFirstLevelTutorials::Methods() const {
  static const engine::MethodTable table = engine::MethodTable().Add(
      "SetCursorOkayPressed", &SniperFirstLevelTutorials::SetCursorOkayPressed);
  return &table;
}
