/*
 * Shows mission text in two ways that share one panel: a pausing message that hides the controls
 * and waits for CloseButtonPressed, and a timed one that a coroutine hides. The pausing path saves
 * the state of the controls before it changes them and the close path puts that state back, so the
 * two belong in that order. A separate small line has its own text and timer.
 */
#include "match/NarrationDuringGameManager.h"

#include "combat/JoyStickTouchManager.h"
#include "core/CountryToLanguageMapper.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

engine::Ref<NarrationDuringGameManager> NarrationDuringGameManager::Instance;

namespace {
// Registered during static initialisation, so the reset exists before any panel can put itself in
// Instance.
const bool registered =
    engine::ProcessStatics::Register([] { NarrationDuringGameManager::Instance = nullptr; });

void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

NarrationDuringGameManager* NarrationDuringGameManager::GetInstance() {
  return engine::CachedInstance(Instance);
}

void NarrationDuringGameManager::Start() {
  Instance = this;
}

void NarrationDuringGameManager::ShowMessage(const std::string& message) {
  if (MessageText) MessageText->text = CountryToLanguageMapper::Localized(message);
  Show(NarrationObject, true);
}

void NarrationDuringGameManager::ShowNarrationWithPause(const std::string& message) {
  Show(CloseButton, true);
  // Must be read before the buttons are hidden below; read later it would store false, and closing
  // would leave the controls hidden. A null reference counts as off.
  _controlButtonsInitialSetActive = ControlButtons && ControlButtons->activeSelf();
  _initialJoystickState = JoystickCanvas && JoystickCanvas->enabled();
  ShowMessage(message);
  Show(ControlButtons, false);
  if (auto* touch = JoyStickTouchManager::GetInstance()) {
    touch->SetPlayerMovable(false);
    touch->_isScreenDragable = false;
    touch->ResetTheJoystickAndViewDrag();
  }
  // The image takes the touches while the message waits to be closed; the timed variant turns this
  // off so that play can go on underneath.
  if (NarrationBlurBlackImage) NarrationBlurBlackImage->raycastTarget = true;
}

void NarrationDuringGameManager::CloseButtonPressed() {
  Show(ControlButtons, _controlButtonsInitialSetActive);
  if (JoystickCanvas) JoystickCanvas->SetEnabled(_initialJoystickState);
  if (auto* touch = JoyStickTouchManager::GetInstance()) {
    touch->_isScreenDragable = true;
    touch->SetPlayerMovable(true);
    touch->ResetTheJoystickAndViewDrag();
  }
  Show(NarrationObject, false);
}

void NarrationDuringGameManager::ShowNarrationWithoutPausing(const std::string& message) {
  ShowNarrationWithoutPausing(message, 3.f);
}

void NarrationDuringGameManager::ShowNarrationWithoutPausing(const std::string& message,
                                                             float pauseTime) {
  Show(CloseButton, false);
  ShowMessage(message);
  if (NarrationBlurBlackImage) NarrationBlurBlackImage->raycastTarget = false;
  StartCoroutine(HideNarrationAfter(pauseTime));
}

engine::Coroutine NarrationDuringGameManager::HideNarrationAfter(float seconds) {
  // Waits in real time, so a changed time scale does not stretch the wait.
  co_await engine::WaitForSecondsRealtime{seconds};
  if (NarrationBlurBlackImage) NarrationBlurBlackImage->SetEnabled(false);
  Show(NarrationObject, false);
}

void NarrationDuringGameManager::ShowSmallNotification(const std::string& message) {
  if (SmallNotificationText)
    SmallNotificationText->text = CountryToLanguageMapper::Localized(message);
  Show(SmallNotification, true);
  // A new notice restarts the wait: with notices at 0 s and 2 s the line hides at 5 s, where the
  // first timer would have hidden it at 3 s.
  if (_smallNotificationHide) StopCoroutine(_smallNotificationHide);
  _smallNotificationHide = StartCoroutine(HideSmallNotificationAfter(3.f));
}

engine::Coroutine NarrationDuringGameManager::HideSmallNotificationAfter(float seconds) {
  co_await engine::WaitForSecondsRealtime{seconds};
  Show(SmallNotification, false);
}

const engine::MethodTable* NarrationDuringGameManager::Methods() const {
  static const engine::MethodTable table = engine::MethodTable().Add(
      "CloseButtonPressed", &NarrationDuringGameManager::CloseButtonPressed);
  return &table;
}
