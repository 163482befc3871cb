/*
 * Runs the guide as a chain of steps driven by other components and by two buttons. Start locks
 * looking and moving, the drag guide's button gives back looking, and the enemy's death gives back
 * movement. Later steps open the arrow panel, which locks the controls again until its button is
 * pressed; that handler then uses up the pending flags to show the way markers. _running is set
 * only in the tutorial level, and the event handlers return early without it.
 */
#include "missions/HostageRescueTutorial.h"

#include "combat/JoyStickTouchManager.h"
#include "combat/PointerImageManager.h"
#include "core/CountryToLanguageMapper.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "match/GameManager.h"
#include "match/LevelDesigner.h"
#include "match/LevelDetailsForCampaign.h"
#include "match/StartGamePlayManager.h"
#include "missions/HostageTutorialEnemiesPosition.h"
#include "missions/RescueHostessLevel.h"

engine::Ref<HostageRescueTutorial> HostageRescueTutorial::Instance;

namespace {
const bool registered =
    engine::ProcessStatics::Register([] { HostageRescueTutorial::Instance = nullptr; });

// The drag guide waits this long, in real seconds, after the match may start.
constexpr float kDragGuideDelay = 1.3f;
constexpr float kArrowPanelAfterGate = 2.3f;
constexpr const char* kArrowTerm = "This WHITE ARROW guides you towards your current objective.";

// Skips unset references, so a scene that lacks one of the objects just misses that step.
void Show(const engine::Ref<engine::GameObject>& g, bool shown) {
  if (g) g->SetActive(shown);
}

void SetDragAndMove(bool drag, bool move) {
  if (auto* touch = JoyStickTouchManager::GetInstance()) {
    touch->SetScreenDraggable(drag);
    touch->SetPlayerMovable(move);
  }
}

void SetMovable(bool move) {
  if (auto* touch = JoyStickTouchManager::GetInstance()) touch->SetPlayerMovable(move);
}

void ShowControls(bool shown) {
  if (auto* game = GameManager::GetInstance()) Show(game->ControlButtonsObject, shown);
}

void ShowHostagePointer() {
  if (auto* level = RescueHostessLevel::GetInstance())
    Show(level->DistanceAndDirectionShower, true);
}
}  // namespace

HostageRescueTutorial* HostageRescueTutorial::GetInstance() {
  return engine::CachedInstance(Instance);
}

// Static and based on the level's record alone, so other components can ask before this one's
// Start has run. A missing record counts as no tutorial.
bool HostageRescueTutorial::IsTutorialLevel() {
  const auto* record = LevelDesigner::CurrentLevelDetails.get();
  return record && record->IsFirstLevelOfThisType &&
         LevelDesigner::CurrentLevelType == LevelDesigner::RescueHostessMode;
}

void HostageRescueTutorial::SetArrowText() {
  if (ArrowGuideText) ArrowGuideText->text = CountryToLanguageMapper::Localized(kArrowTerm);
}

void HostageRescueTutorial::Start() {
  Instance = this;
  if (!IsTutorialLevel()) return;
  _running = true;
  SetArrowText();
  SetDragAndMove(false, false);
  _runUpdate = true;
  StartCoroutine(ShowDragGuide());
}

void HostageRescueTutorial::Update() {
  // Repeated each frame so that other code switching the controls on does not end the lock early.
  if (_runUpdate) SetDragAndMove(false, false);
}

engine::Coroutine HostageRescueTutorial::ShowDragGuide() {
  while (StartGamePlayManager::WaitForGameToStart) co_await engine::NextFrame{};
  co_await engine::WaitForSecondsRealtime{kDragGuideDelay};
  ShowControls(false);
  Show(DragGuidePanel, true);
  // The guide panel holds the game until it is answered.
  engine::Time::timeScale = 0.f;
}

void HostageRescueTutorial::DragGuideOkayPressed() {
  if (!_running) return;
  // Undoes the stop made by ShowDragGuide; scaled waits such as the one in PrisonGateOpened would
  // not advance at zero.
  engine::Time::timeScale = 1.f;
  Show(DragGuidePanel, false);
  // Without this, Update would take dragging away again on the next frame. Movement stays locked
  // until TutorialEnemyDied.
  _runUpdate = false;
  if (auto* touch = JoyStickTouchManager::GetInstance()) touch->SetScreenDraggable(true);
  ShowControls(true);
}

void HostageRescueTutorial::TutorialEnemyDied() {
  if (!_running) return;
  if (auto* places = HostageTutorialEnemiesPosition::GetInstance()) Show(places->GreenCircle, true);
  SetMovable(true);
  Show(JoystickDragGuide, true);
}

void HostageRescueTutorial::ShowWayToThePrison() {
  if (!_running) return;
  SetArrowText();
  SetArrowGuidePanel(true);
  // Only noted here: the marker appears when the panel's button reaches ArrowGuideOkayPressed.
  _toShowWayToPrison = true;
}

void HostageRescueTutorial::ShowWayToHelicopter() {
  if (!_running) return;
  // Opens no panel itself, so the flag waits for the next press of the arrow panel's button.
  _toShowWayToHelicopter = true;
}

void HostageRescueTutorial::StartPrisonGateOpened() {
  if (_running) StartCoroutine(PrisonGateOpened());
}

engine::Coroutine HostageRescueTutorial::PrisonGateOpened() {
  co_await engine::WaitForSeconds{kArrowPanelAfterGate};
  if (auto* places = HostageTutorialEnemiesPosition::GetInstance())
    Show(places->WayToPrison, false);
  SetArrowText();
  SetArrowGuidePanel(true);
}

// The controls are the inverse of the panel: true gives SetDragAndMove(false, false) and hides the
// buttons and the pointer image, false brings them all back.
void HostageRescueTutorial::SetArrowGuidePanel(bool ToShow) {
  Show(ArrowGuidePanel, ToShow);
  SetDragAndMove(!ToShow, !ToShow);
  ShowControls(!ToShow);
  PointerImageManager::SetPointerImage(!ToShow);
}

void HostageRescueTutorial::ArrowGuideOkayPressed() {
  if (!_running) return;
  ShowHostagePointer();
  SetArrowGuidePanel(false);
  auto* places = HostageTutorialEnemiesPosition::GetInstance();
  // Each flag is cleared once used, so a later press does not bring the same marker back. If both
  // are set, one press shows both markers.
  if (_toShowWayToPrison) {
    if (places) Show(places->WayToPrison, true);
    _toShowWayToPrison = false;
  }
  if (_toShowWayToHelicopter) {
    if (places) Show(places->WayToHelicopter, true);
    SetMovable(true);
    ShowHostagePointer();
    _toShowWayToHelicopter = false;
  }
}

const engine::MethodTable* HostageRescueTutorial::Methods() const {
  // Built on the first call and shared by all instances; it lets the two button handlers be found
  // by name.
  static const engine::MethodTable table =
      engine::MethodTable()
          .Add("DragGuideOkayPressed", &HostageRescueTutorial::DragGuideOkayPressed)
          .Add("ArrowGuideOkayPressed", &HostageRescueTutorial::ArrowGuideOkayPressed);
  return &table;
}
