/*
 * Handles Escape in Update: a press closes the first open panel, and with none open it arms
 * _exitingGame, so that another press while the flag is set shows the quit confirmation.
 * ClearExitingGame drops the flag after a delay, and YesPressed and NoPressed answer the
 * confirmation.
 */
#include "frontend/ApplicationQuitterMainMenuTorvik.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/storage/Application.h"
#include "frontend/MainMenuSoldierVisible.h"

void ApplicationQuitterMainMenuTorvik::Start() {
  // The order is the closing priority: with Arsenal and Settings both open, the first press closes
  // Arsenal and the next one Settings.
  _allPanels = {PlayerProfile, Arsenal, Settings, Rewards, PasoRelatedPanels, RateUsPanel};
}

void ApplicationQuitterMainMenuTorvik::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  for (const auto& panel : _allPanels) {
    if (panel && panel->activeInHierarchy()) {
      panel->SetActive(false);
      return;
    }
  }
  if (_exitingGame) {
    if (ApplicationQuitter) ApplicationQuitter->SetActive(true);
    MainMenuSoldierVisible::Make(false);
    return;
  }
  _exitingGame = true;
  StartCoroutine(ClearExitingGame(kSecondPressWindow, false));
}

engine::Coroutine ApplicationQuitterMainMenuTorvik::ClearExitingGame(float seconds,
                                                                     bool hideConfirmation) {
  co_await engine::WaitForSeconds{seconds};
  // Only SetExitingGameFalse asks for the hiding, after 4 seconds. The second-press timer passes
  // false, so a confirmation opened within its window stays up when it runs out.
  if (hideConfirmation && ApplicationQuitter) ApplicationQuitter->SetActive(false);
  _exitingGame = false;
}

void ApplicationQuitterMainMenuTorvik::YesPressed() {
  engine::Application::Quit();
}

void ApplicationQuitterMainMenuTorvik::NoPressed() {
  if (ApplicationQuitter) ApplicationQuitter->SetActive(false);
  _exitingGame = false;
  MainMenuSoldierVisible::Make(true);
}

void ApplicationQuitterMainMenuTorvik::SetExitingGameFalse() {
  StartCoroutine(ClearExitingGame(4.f, true));
}

const engine::MethodTable* ApplicationQuitterMainMenuTorvik::Methods() const {
  using A = ApplicationQuitterMainMenuTorvik;
  static const engine::MethodTable table = engine::MethodTable()
                                               .Add("YesPressed", &A::YesPressed)
                                               .Add("NoPressed", &A::NoPressed)
                                               .Add("SetExitingGameFalse", &A::SetExitingGameFalse);
  return &table;
}
